/*
 * Checks comparers built from a function that picks a key: one orders items, for use in sorting,
 * the other decides equality and hashing, for use in a hash set.
 */
#include "util/compare_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace Zyn::Util {
namespace {

struct Item {
  std::string name;
  int weight;
};

TEST(CompareUtil, OrdersAndEqualitiesByKey) {
  int selections = 0;
  const auto byWeight = CompareUtil<Item>::CreateComparer<int>([&](const Item& item) {
    ++selections;
    return item.weight;
  });
  EXPECT_EQ(byWeight.Compare({"a", 1}, {"b", 2}), -1);
  EXPECT_EQ(byWeight.Compare({"a", 2}, {"b", 2}), 0);
  // Two comparisons with two items each make four calls, so a costly selector is paid for every
  // time.
  EXPECT_EQ(selections, 4);  // the selector runs on every call

  // b - a is negative when a is the heavier, which puts heavy items first: 3, 2, 1 gives "bca".
  const auto descending = CompareUtil<Item>::CreateComparer<int>([](const Item& item) { return item.weight; },
                                                                 [](const int& a, const int& b) { return b - a; });
  std::vector<Item> items = {{"a", 1}, {"b", 3}, {"c", 2}};
  std::stable_sort(items.begin(), items.end(), descending);
  EXPECT_EQ(items[0].name + items[1].name + items[2].name, "bca");

  const auto byName =
      CompareUtil<Item>::CreateEqualityComparer<std::string>([](const Item& item) { return item.name; });
  EXPECT_TRUE(byName.Equals({"a", 1}, {"a", 9}));
  EXPECT_EQ(byName.GetHashCode({"a", 1}), std::hash<std::string>()("a"));
  // One object serves as both hash and equality. It looks at the name alone, so the second "a" is
  // dropped despite its other weight and two items remain.
  std::unordered_set<Item, decltype(byName), decltype(byName)> set(0, byName, byName);
  set.insert({"a", 1});
  set.insert({"a", 2});
  set.insert({"b", 3});
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace Zyn::Util
