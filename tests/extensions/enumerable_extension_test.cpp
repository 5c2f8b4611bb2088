/*
 * Checks helpers that take, search, reduce and transform elements of any range that can be walked.
 * Lists, maps and vectors are used as input, so the helpers cannot count on access by index. Most
 * of them do their work at once and return a value or a new container, while Select returns a view
 * that runs its function only when walked. Empty input mostly gives a default value, and the tests
 * fix where an empty function is accepted and where it throws.
 */
#include "extensions/enumerable_extension.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/delegate.h"

namespace Zyn::Extension {
namespace {

using Ints = std::vector<int>;

TEST(IEnumerableExtension, TakesFromTheEnds) {
  const std::list<int> three{1, 2, 3};
  EXPECT_EQ(IEnumerableExtension::First(three), 1);
  EXPECT_EQ(IEnumerableExtension::Last(three), 3);
  // An empty range gives the default value 0, so the result alone does not tell it from a stored
  // 0.
  EXPECT_EQ(IEnumerableExtension::First(std::list<int>{}), 0);
  EXPECT_EQ(IEnumerableExtension::First(three, 0), Ints{});
  // Asking for more than there is returns everything.
  EXPECT_EQ(IEnumerableExtension::First(three, 5), (Ints{1, 2, 3}));
  // The last elements keep their original order.
  EXPECT_EQ(IEnumerableExtension::Last(three, 2), (Ints{2, 3}));
  EXPECT_EQ(IEnumerableExtension::Last(three, 0), Ints{});
  EXPECT_TRUE(IEnumerableExtension::IsEmpty(std::list<int>{}));
  EXPECT_TRUE(IEnumerableExtension::Any(three));

  const std::map<std::string, int> entries{{"a", 1}, {"b", 2}};
  // A map turns into a list of key and value pairs in key order.
  const auto pairs = IEnumerableExtension::ToList(entries);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1].first, "b");
  EXPECT_EQ(IEnumerableExtension::ToHashSet(Ints{1, 1, 2}).size(), 2u);
}

TEST(IEnumerableExtension, SearchesAndWalks) {
  const Ints numbers{4, 5, 6};
  auto odd = [](int n) { return n % 2 == 1; };
  EXPECT_EQ(IEnumerableExtension::Find(numbers, odd), 5);
  EXPECT_EQ(IEnumerableExtension::Has(numbers, [](int n) { return n > 9; }), 0);
  EXPECT_EQ(IEnumerableExtension::FindAll(numbers, [](int n) { return n != 5; }), (Ints{4, 6}));
  int sum = 0;
  // Only 5 passes the test, so the sum stays 5. The empty action on the next line is accepted and
  // does nothing.
  IEnumerableExtension::ForEach(numbers, odd, [&](int n) { sum += n; });
  IEnumerableExtension::ForEach(numbers, Core::ActionOf<int>());
  EXPECT_EQ(sum, 5);
  // An empty predicate throws, unlike the empty action above.
  EXPECT_THROW(IEnumerableExtension::Find(numbers, Core::Func<bool, int>()), Core::NullReferenceError);
}

TEST(IEnumerableExtension, MaxAndMinKeepTheFirstOfEqualKeysAndSkipMissingElements) {
  struct Item {
    int key;
    int id;
  };
  // The null entry would crash the key functions if it were passed to them. Two items share the
  // key 7, so their ids tell which of them was picked.
  std::vector<std::shared_ptr<Item>> items{std::make_shared<Item>(Item{3, 0}), nullptr,
                                           std::make_shared<Item>(Item{7, 1}), std::make_shared<Item>(Item{7, 2})};
  int best = 0;
  EXPECT_EQ(IEnumerableExtension::Max(
                items, [](const auto& i) { return i->key; }, best)
                ->id,
            1);
  // The winning key comes back through the last argument.
  EXPECT_EQ(best, 7);
  EXPECT_EQ(IEnumerableExtension::Min(items, [](const auto& i) { return i->key; })->id, 0);
  // Starting from 5 shows that an empty input resets the key to 0.
  int none = 5;
  EXPECT_EQ(IEnumerableExtension::Max(
                std::vector<std::shared_ptr<Item>>{}, [](const auto& i) { return i->key; }, none),
            nullptr);
  EXPECT_EQ(none, 0);
}

TEST(IEnumerableExtension, SelectIsLazyAndWalksAgainEachTime) {
  const std::vector<std::string> words{"a", "", "b"};
  int calls = 0;
  // The function may return an empty optional, and the false at the end drops such results from
  // the selection.
  auto selection = IEnumerableExtension::Select(
      words,
      [&](const std::string& w) {
        ++calls;
        return w.empty() ? std::optional<std::string>() : std::optional<std::string>(w);
      },
      false);
  EXPECT_EQ(calls, 0);
  const auto kept = IEnumerableExtension::ToList(selection);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(*kept[1], "b");
  // All three words were passed to the function, including the one that was dropped.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(IEnumerableExtension::ToList(selection).size(), 2u);
  // Results are not kept between walks: 3 more calls make 6. A costly function, or one with side
  // effects, therefore runs again on each walk.
  EXPECT_EQ(calls, 6);
  auto all = IEnumerableExtension::Select(words, [](const std::string& w) { return w; });
  // Without the flag every result stays, even the empty string.
  EXPECT_EQ(IEnumerableExtension::ToList(all).size(), 3u);
}

}  // namespace
}  // namespace Zyn::Extension
