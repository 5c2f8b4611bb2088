/*
 * Checks how comparisons are built from key getters and how comparers, type-erased keys and range
 * tests use them. A comparison asks its getters in turn, and the first key that differs settles
 * the result, with its sign turned round for descending order. SortKey wraps keys of different
 * types so that they fit in one list, and a comparer holds such a comparison and calls it. The
 * range helpers rest on the same ordering of values.
 */
#include "extensions/comparer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/comparable_extension.h"

namespace Zyn::Extension {
namespace {

struct Item {
  int group;
  std::string name;
};

TEST(ComparisonUtil, TheFirstKeyThatDiffersDecides) {
  auto group = [](const Item& i) { return i.group; };
  auto name = [](const Item& i) { return i.name; };
  // a and b tie on the group, a and c tie on the name, so each pair shows which key decided.
  const Item a{1, "x"}, b{1, "y"}, c{2, "x"};
  const auto asc = ComparisonUtil::GetAscComparison<Item>(group, name);
  EXPECT_LT(asc(a, b), 0);
  EXPECT_EQ(asc(a, a), 0);
  // Group 2 against 1 settles it, although the names alone would put c before b.
  EXPECT_GT(asc(c, b), 0);
  EXPECT_GT(ComparisonUtil::GetDescComparison<Item>(group)(a, c), 0);
  EXPECT_EQ(ComparisonUtil::GetDescComparison<Item>(group)(a, b), 0);

  // The first element's flag rules.
  const auto custom = ComparisonUtil::GetCustomComparison<Item>([](const Item& i) { return std::pair(i.name, false); });
  // The false in the pair asks for descending order, so "x" comes after "y".
  EXPECT_GT(custom(a, b), 0);

  // The int and the string getter can share one list only because both results are wrapped in
  // SortKey.
  const auto listed = ComparisonUtil::GetAscComparison<Item, SortKey>({KeyGetter<Item>(group), KeyGetter<Item>(name)});
  EXPECT_LT(listed(a, b), 0);
  // An empty list of getters can be built; the error comes at the first comparison.
  const auto none = ComparisonUtil::GetAscComparison<Item, int>(std::vector<KeyGetter<Item, int>>{});
  EXPECT_THROW(none(a, b), Core::IndexOutOfRangeError);
}

TEST(SortKey, ComparesKeysOfOneTypeOnly) {
  EXPECT_LT(SortKey(1).CompareTo(SortKey(2)), 0);
  // A character literal is held as a string, so it compares with a std::string key.
  EXPECT_GT(SortKey("b").CompareTo(SortKey(std::string("a"))), 0);
  // An empty key sorts below any value, but only as the argument; calling CompareTo on an empty
  // key throws.
  EXPECT_GT(SortKey(1).CompareTo(SortKey()), 0);
  EXPECT_THROW(SortKey().CompareTo(SortKey(1)), Core::NullReferenceError);
  // Keys of different types are not converted, not even int and double.
  EXPECT_THROW(SortKey(1).CompareTo(SortKey(1.0)), Core::ArgumentError);
}

TEST(Comparer, ComparesAsTheComparisonItHolds) {
  auto comparer = ComparerUtil::GetAscComparer<Item>([](const Item& i) { return i.group; });
  const Item a{1, "x"}, c{2, "x"};
  EXPECT_LT(comparer.Compare(a, c), 0);
  // Compare follows the current Comparison, so replacing it turns the order round while KeyGetters
  // keeps its one entry.
  comparer.Comparison = ComparisonUtil::GetDescComparison<Item>([](const Item& i) { return i.group; });
  EXPECT_GT(comparer.Compare(a, c), 0);
  EXPECT_EQ(comparer.KeyGetters.size(), 1u);

  CustomComparer untyped =
      ComparerUtil::GetCustomComparer([](const Core::Any& v) { return std::pair(v.Get<int>(), false); });
  EXPECT_GT(untyped.Compare(Core::Any(1), Core::Any(2)), 0);
}

TEST(IComparableExtension, BetweenAndClamp) {
  using namespace IComparableExtension;
  // Both bounds are left out by default; the first flag lets in the minimum and the second the
  // maximum.
  EXPECT_FALSE(Between(5, 1, 5));
  EXPECT_TRUE(Between(5, 1, 5, false, true));
  EXPECT_TRUE(Between(1, 1, 5, true));
  EXPECT_TRUE(Between(3, 1, 5));
  EXPECT_EQ(Clamp(0, 1, 9), 1);
  EXPECT_EQ(Clamp(10, 1, 9), 9);
  EXPECT_EQ(Clamp(4, 1, 9), 4);
  EXPECT_EQ(Clamp(4, 9, 1), 9);  // min above max: below min gives min, anything else max
  EXPECT_EQ(Clamp(10, 9, 1), 1);
  EXPECT_TRUE(LessThan(std::string("a"), std::string("b")));
  // GreaterThan reports an empty key as a null argument, unlike CompareTo above.
  EXPECT_THROW(GreaterThan(SortKey(), SortKey(1)), Core::ArgumentNullError);
}

}  // namespace
}  // namespace Zyn::Extension
