/*
 * Checks that the pool hands a returned object out again, keeps a separate list for each exact
 * class and ignores objects it did not create.
 */
#include <gtest/gtest.h>

#include "tween/engine/pool.h"
#include "tween/engine/tween_values.h"

namespace Zyn::Movrakit {
namespace {

TEST(Pool, HandsBackWhatItWasGivenOncePerExactClass) {
  // The counts below are absolute, so the list must be empty when this test starts.
  PoolList& floats = Pool::GetPoolList<TweenFloat>();
  TweenFloat& first = Pool::Spawn<TweenFloat>();
  EXPECT_EQ(floats.ActiveCount(), 1);
  EXPECT_EQ(floats.DeActiveCount(), 0);
  first.StoredValue = 5;
  Pool::DeSpawn(first);
  Pool::DeSpawn(first);  // twice is once
  EXPECT_EQ(floats.DeActiveCount(), 1);
  TweenFloat& again = Pool::Spawn<TweenFloat>();
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.StoredValue, 5);  // not reset: that is the taker's business

  auto outsider = std::make_shared<TweenFloat>();
  Pool::DeSpawn(*outsider);
  Pool::DeSpawn(nullptr);
  // Still the one pooled object: the outsider was not taken in.
  EXPECT_EQ(floats.Count(), 1);
  Pool::Spawn<TweenDouble>();
  EXPECT_EQ(floats.Count(), 1);
  EXPECT_EQ(Pool::GetPoolList<TweenDouble>().Count(), 1);
}

}  // namespace
}  // namespace Zyn::Movrakit
