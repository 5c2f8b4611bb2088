/*
 * Checks which delegates count as equal, what a call reaches, and that a call with no living
 * receiver or no target raises NullReferenceError.
 */
#include "core/delegate.h"

#include <gtest/gtest.h>

#include <memory>

namespace Core {
namespace {

struct Counter : Object {
  int count = 0;
  void Add(int n) { count += n; }
  void Twice(int n) { count += 2 * n; }
};

int free_total = 0;
void AddFree(int n) { free_total += n; }

TEST(Delegate, EqualityByReceiverAndFunction) {
  Counter a, b;
  Delegate<void(int)> add(&a, &Counter::Add);
  EXPECT_EQ(add, Delegate<void(int)>(&a, &Counter::Add));
  EXPECT_FALSE(add == Delegate<void(int)>(&b, &Counter::Add));
  EXPECT_FALSE(add == Delegate<void(int)>(&a, &Counter::Twice));
  EXPECT_EQ(Delegate<void(int)>(&AddFree), Delegate<void(int)>(&AddFree));

  auto lambda = Delegate<void(int)>([&a](int n) { a.count -= n; });
  auto copy = lambda;
  EXPECT_EQ(copy, lambda);
  // Two lambda expressions are two distinct types even with the same text, so only a copy equals
  // the original.
  EXPECT_FALSE(lambda == Delegate<void(int)>([&a](int n) { a.count -= n; }));

  add(3);
  copy(1);
  Delegate<void(int)> free(&AddFree);
  free(4);
  // 3 from add, less 1 from the copied lambda, which captured the same counter by reference.
  EXPECT_EQ(a.count, 2);
  EXPECT_EQ(free_total, 4);
  EXPECT_EQ(add.Receiver(), &a);
}

TEST(Delegate, GoneReceiverOrEmptyRaisesNullReference) {
  auto counter = std::make_unique<Counter>();
  Delegate<void(int)> add(counter.get(), &Counter::Add);
  // The delegate was built from a raw pointer, yet it has to notice that the object is gone.
  counter.reset();
  EXPECT_EQ(add.Receiver(), nullptr);
  EXPECT_THROW(add(1), NullReferenceError);
  EXPECT_THROW(Action()(), NullReferenceError);
}

}  // namespace
}  // namespace Core
