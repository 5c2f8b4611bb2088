/*
 * Covers three small helpers: groups of flags, tuples compared item by item, and a window onto a
 * list. The window copies nothing, so writes through it reach the list, which must outlive it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "util/data/bool_vectors.h"
#include "util/data/list_section.h"
#include "util/data/tuple.h"

namespace Zyn::Data {
namespace {

TEST(BoolVectors, AnyAndAll) {
  const Bool4 none;
  // A default group starts with its flags all false.
  EXPECT_TRUE(none.AnyFalse() && none.AllFalse());
  EXPECT_FALSE(none.AnyTrue() || none.AllTrue());
  const Bool2 mixed{true, false};
  EXPECT_TRUE(mixed.AnyTrue() && mixed.AnyFalse());
  EXPECT_FALSE(mixed.AllTrue() || mixed.AllFalse());
  EXPECT_TRUE((Bool3{true, true, true}).AllTrue());
}

TEST(Tuple, ItemsCompareByTheirOwnEquality) {
  EXPECT_EQ(Tuple::Create(1, std::string("a")), Tuple::Create(1, std::string("a")));
  EXPECT_NE(Tuple::Create(1, std::string("a")), Tuple::Create(2, std::string("a")));
  const auto shared = std::make_shared<int>(3);
  using Pair = TupleOf<std::shared_ptr<int>, int>;
  EXPECT_EQ(Pair(nullptr, 1), Pair(nullptr, 1));
  EXPECT_NE(Pair(nullptr, 1), Pair(shared, 1));
  // A null item adds 0 to the hash, leaving just the hash of the 1.
  EXPECT_EQ(Pair(nullptr, 1).GetHashCode(), std::hash<int>()(1));
  // Equal items cancel out in the combined hash, so such tuples share the hash 0 and rely on
  // equality to differ.
  EXPECT_EQ(Tuple::Create(4, 4).GetHashCode(), 0u);
}

TEST(ListSection, IndexesFromTheStartBoundedByTheList) {
  std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  ListSection<int> section = ListSectionExtension::GetSection(list, 2, 3);
  EXPECT_EQ(section.Count(), 3);
  EXPECT_EQ(section[0], 2);
  EXPECT_EQ(section[5], 7);  // beyond the length, inside the list
  section[1] = 30;
  EXPECT_EQ(list[3], 30);
  // Index 8 means list[10], one past the end, and -3 below means list[-1]. The list sets the
  // limits, not the section's length of 3.
  EXPECT_THROW(section[8], Core::IndexOutOfRangeError);
  EXPECT_THROW(section[-3], Core::IndexOutOfRangeError);
  EXPECT_THROW(ListSection<int>()[0], Core::NullReferenceError);
  EXPECT_EQ(ListSection<int>::GetSection(list, 9, 1)[0], 9);
}

}  // namespace
}  // namespace Zyn::Data
