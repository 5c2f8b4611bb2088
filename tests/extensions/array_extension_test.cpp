/*
 * Checks the array helpers on small fixed arrays and vectors, then the matching helpers for lists
 * of untyped values. Much of it pins down the edges: which calls throw on a bad index, type or
 * null, and which quietly return a default or change nothing.
 */
#include "extensions/array_extension.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/any.h"
#include "extensions/array_list_extension.h"

namespace Zyn::Extension {
namespace {

using Ints = std::vector<int>;

TEST(ArrayExtension, BlockCopiesAndChunks) {
  const std::array<int, 5> five{1, 2, 3, 4, 5};
  // Four elements from index 3 would run past the end of five. With the flag the gap is filled
  // with zeros; without it the result is cut to two.
  EXPECT_EQ(ArrayExtension::BlockCopy(five, 3, 4, true), (Ints{4, 5, 0, 0}));
  EXPECT_EQ(ArrayExtension::BlockCopy(five, 3, 4), (Ints{4, 5}));
  EXPECT_THROW(ArrayExtension::BlockCopy(five, 6, 1), Core::ArgumentOutOfRangeError);

  std::vector<Ints> chunks;
  for (const Ints& chunk : ArrayExtension::BlockCopy(five, 2)) chunks.push_back(chunk);
  EXPECT_EQ(chunks, (std::vector<Ints>{{1, 2}, {3, 4}, {5}}));
  auto padded = ArrayExtension::BlockCopy(five, 2, true);
  // `padded` is a named variable because the iterator must not outlive its range.
  EXPECT_EQ(*std::ranges::next(padded.begin(), 2), (Ints{5, 0}));
  // The result is never iterated, so the size has to be rejected in the call itself.
  EXPECT_THROW(ArrayExtension::BlockCopy(five, 0), Core::ArgumentOutOfRangeError);
}

TEST(ArrayExtension, SearchesClearsAndBounds) {
  std::array<int, 4> values{3, 8, 5, 8};
  auto big = [](int n) { return n > 4; };
  EXPECT_EQ(ArrayExtension::Find(values, big), (Ints{8, 5, 8}));
  EXPECT_TRUE(ArrayExtension::Find(values, [](int n) { return n > 9; }).empty());
  EXPECT_EQ(ArrayExtension::Last(values, [](int n) { return n < 8; }), 5);
  // No match gives 0, which looks the same as finding a real 0.
  EXPECT_EQ(ArrayExtension::First(values, [](int n) { return n > 9; }), 0);
  EXPECT_EQ(ArrayExtension::IndexOf(values, 8), 1);
  EXPECT_TRUE(ArrayExtension::Contains(values, 5));
  EXPECT_TRUE(ArrayExtension::Contains(values, big));
  EXPECT_EQ(ArrayExtension::CombineArray(values, Ints{1}).size(), 5u);

  // An index past the end leaves the array as it was, unlike SwitchPos below, which throws.
  EXPECT_EQ(&ArrayExtension::ClearAt(values, 9), &values);
  ArrayExtension::ClearAt(values, 0);
  EXPECT_EQ(values[0], 0);
  EXPECT_THROW(ArrayExtension::SwitchPos(values, 0, 4), Core::IndexOutOfRangeError);
  ArrayExtension::ClearAll(values);
  EXPECT_EQ(values, (std::array<int, 4>{}));

  const std::vector<std::vector<int>> grid(2, Ints(3));
  // The second argument is the index and the third the dimension. The grid is 2 x 3, so index 2
  // fits dimension 1 but not dimension 0, and there is no dimension 2.
  EXPECT_TRUE(ArrayExtension::WithinIndex(grid, 2, 1));
  EXPECT_FALSE(ArrayExtension::WithinIndex(grid, 2, 0));
  EXPECT_THROW(ArrayExtension::WithinIndex(grid, 0, 2), Core::IndexOutOfRangeError);

  std::vector<std::shared_ptr<int>> slots{nullptr};
  // A null element makes the search throw rather than count as unequal.
  EXPECT_THROW(ArrayExtension::Contains(slots, std::make_shared<int>(1)), Core::NullReferenceError);
}

TEST(ArrayExtension, SortsInPlace) {
  std::vector<std::string> words{"ccc", "a", "bb"};
  ArrayExtension::SortAsc(words, [](const std::string& w) { return w.size(); });
  EXPECT_EQ(words, (std::vector<std::string>{"a", "bb", "ccc"}));
  // A function of two elements is a comparison, here longest first; a function of one, as below,
  // yields an ascending sort key.
  ArrayExtension::Sort(words, [](const std::string& a, const std::string& b) { return int(b.size()) - int(a.size()); });
  EXPECT_EQ(words.front(), "ccc");
  EXPECT_THROW(ArrayExtension::Sort(words, Comparison<std::string>()), Core::ArgumentNullError);
  ArrayExtension::Sort(words, [](const std::string& w) { return std::pair(w.size(), true); });
  EXPECT_EQ(words.front(), "a");
}

TEST(ArrayListExtension, ReadsUntypedElements) {
  ArrayListExtension::ArrayList list{Core::Any(), Core::Any(3), Core::Any(std::string("x"))};
  EXPECT_FALSE(ArrayListExtension::First(ArrayListExtension::ArrayList{}).HasValue());
  // The first element holds nothing and reads as 0, but a held value of another type throws.
  EXPECT_EQ(ArrayListExtension::First<int>(list), 0);
  EXPECT_EQ(ArrayListExtension::Last<std::string>(list), "x");
  EXPECT_THROW(ArrayListExtension::Last<int>(list), Core::InvalidCastError);

  ArrayListExtension::ArrayList numbers{Core::Any(2), Core::Any(1), Core::Any(3)};
  ArrayListExtension::SortDesc(numbers, [](const Core::Any& a) { return a.Get<int>(); });
  EXPECT_EQ(numbers[0].Get<int>(), 3);
  // Fixes the random sequence so that each run draws the same element; the check itself accepts
  // any of the three.
  SetSeed(1);
  const int drawn = ArrayListExtension::Random<int>(numbers);
  EXPECT_TRUE(drawn >= 1 && drawn <= 3);
}

}  // namespace
}  // namespace Zyn::Extension
