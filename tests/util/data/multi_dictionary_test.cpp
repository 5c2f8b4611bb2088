/*
 * Exercises a dictionary addressed by two keys, where a constructor flag decides whether their
 * order matters. With the flag false or left out, a pair and its swapped form name one entry. The
 * composite key's hash ignores order, so equality has to tell apart pairs that share a hash.
 */
#include "util/data/multi_dictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/errors.h"

namespace Zyn::Data {
namespace {

TEST(MultiDictionary, PairsInOrderOrEitherOrder) {
  MultiDictionary<std::string, std::string, int> unordered(false);
  unordered.Add("a", "b", 1);
  EXPECT_EQ(unordered("b", "a"), 1);
  EXPECT_TRUE(unordered.ContainsKey("b", "a"));
  // The swapped pair is the same entry here, so adding it is a duplicate and not an overwrite.
  EXPECT_THROW(unordered.Add("b", "a", 2), Core::DuplicateKeyError);
  EXPECT_FALSE(unordered.ContainsKey("a", "a"));

  MultiDictionary<std::string, std::string, int> ordered(true);
  ordered.Add("a", "b", 1);
  ordered.Add("b", "a", 2);
  EXPECT_EQ(ordered("a", "b"), 1);
  EXPECT_EQ(ordered("b", "a"), 2);
  EXPECT_THROW(ordered("a", "c"), Core::KeyNotFoundError);
  int value = 0;
  EXPECT_TRUE(ordered.TryGetValue("b", "a", value));
  EXPECT_EQ(value, 2);
  // A miss is told by the return value here, while the call operator above throws.
  EXPECT_FALSE(ordered.TryGetValue("c", "a", value));
  ordered.Set("a", "b", 5);
  EXPECT_EQ(ordered("a", "b"), 5);
  EXPECT_TRUE(ordered.Remove("a", "b"));
  EXPECT_FALSE(ordered.Remove("a", "b"));
  EXPECT_EQ(ordered.Size(), 1u);
}

TEST(MultiDictionary, KeysWithEqualHashesStayApart) {
  // (1, 2) and (3, 0) both hash as 1 ^ 2 == 3 ^ 0 for integers hashed as themselves.
  MultiDictionary<int, int, std::string> map;
  map.Add(1, 2, "one-two");
  map.Add(3, 0, "three-zero");
  // Both pairs hash to 3, so only comparing the keys themselves finds the right text.
  EXPECT_EQ(map(2, 1), "one-two");
  EXPECT_EQ(map(0, 3), "three-zero");

  using Key = CompositeKey<std::shared_ptr<int>, int>;
  EXPECT_EQ(Key(nullptr, 5).GetHashCode(), std::hash<int>()(5));  // a missing key counts 0
  EXPECT_TRUE(Key(true, nullptr, 5) == Key(nullptr, 5));
  using IntKey = CompositeKey<int, int>;
  EXPECT_EQ(IntKey(4, 9).GetHashCode(), IntKey(9, 4).GetHashCode());
}

}  // namespace
}  // namespace Zyn::Data
