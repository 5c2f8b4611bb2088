/*
 * Checks OrderedMap, a hash map that iterates in insertion order. Assigning to an existing key
 * keeps its place, while removing and adding it again moves it to the end. The last two tests
 * strain removal, once with many entries and once with keys that share one hash, since lookups and
 * order have to survive it.
 */
#include "core/text/ordered_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Core {
namespace {

template <class Map>
std::vector<std::string> Keys(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(OrderedMap, KeepsInsertionOrder) {
  OrderedMap<std::string, int> map;
  map.Add("c", 1);
  map.Add("a", 2);
  // operator[] adds a missing key at the end, just as Add does.
  map["b"] = 3;
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b"}));
  map["a"] = 20;  // assigning keeps the place
  EXPECT_TRUE(map.Remove("c"));
  EXPECT_FALSE(map.Remove("c"));
  map.Add("c", 4);  // removed and added again: now last
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(map.Size(), 3u);
  EXPECT_EQ(map.At("a"), 20);
}

TEST(OrderedMap, Lookups) {
  OrderedMap<std::string, int> map{{"one", 1}, {"two", 2}};
  EXPECT_TRUE(map.Contains("one"));
  EXPECT_FALSE(map.Contains("three"));
  ASSERT_NE(map.Find("two"), nullptr);
  EXPECT_EQ(*map.Find("two"), 2);
  EXPECT_EQ(map.Find("three"), nullptr);
  int value = -1;
  EXPECT_TRUE(map.TryGetValue("one", value));
  EXPECT_EQ(value, 1);
  // A failed lookup leaves the output argument alone, so value still holds the 1 from before.
  EXPECT_FALSE(map.TryGetValue("zero", value));
  EXPECT_EQ(value, 1);
  // Insert reports a duplicate through its result and keeps the old value, while Add throws.
  EXPECT_FALSE(map.Insert("one", 100));
  EXPECT_EQ(map.At("one"), 1);
  EXPECT_TRUE(map.Insert("three", 3));
  EXPECT_THROW(map.Add("two", 22), DuplicateKeyError);
  EXPECT_THROW(map.At("four"), KeyNotFoundError);
  map.Clear();
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_EQ(map.begin(), map.end());
}

TEST(OrderedMap, ManyRemovalsKeepOrderAndLookups) {
  // Enough entries and removals to grow the index and compact the entries several times.
  OrderedMap<int, int> map;
  for (int i = 0; i < 2000; ++i) map.Add(i, i * 10);
  for (int i = 0; i < 2000; ++i) {
    if (i % 3 != 0) {
      EXPECT_TRUE(map.Remove(i));
    }
  }
  // Puts back the keys with remainder 1 under new values. They must now follow the kept multiples
  // of 3, and a stale entry would show up as key * 10. Keys with remainder 2 stay removed.
  for (int i = 1; i < 2000; i += 3) map.Add(i, -i);
  std::vector<int> expected;
  for (int i = 0; i < 2000; i += 3) expected.push_back(i);
  for (int i = 1; i < 2000; i += 3) expected.push_back(i);
  std::vector<int> keys;
  for (const auto& [key, value] : map) {
    keys.push_back(key);
    EXPECT_EQ(value, key % 3 == 0 ? key * 10 : -key);
  }
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(map.Size(), expected.size());
  for (int i = 0; i < 2000; ++i) EXPECT_EQ(map.Contains(i), i % 3 != 2) << i;
}

// Gives each key the same hash, so only a comparison of the keys themselves can tell them apart.
struct Collide {
  size_t operator()(int) const { return 7; }
};

TEST(OrderedMap, SurvivesHashCollisions) {
  OrderedMap<int, int, Collide> map;
  for (int i = 0; i < 50; ++i) map.Add(i, i);
  // Removing every second key must not cut off the search for the keys behind it: the 25 odd ones
  // have to stay reachable.
  for (int i = 0; i < 50; i += 2) map.Remove(i);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(map.Contains(i), i % 2 == 1) << i;
  EXPECT_EQ(map.Size(), 25u);
}

}  // namespace
}  // namespace Core
