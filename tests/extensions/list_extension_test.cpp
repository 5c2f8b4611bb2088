/*
 * Runs the list and collection helpers on small literal lists and compares whole results, so both
 * content and order are pinned down. The editing helpers change the caller's list, so later
 * expectations in a test depend on the calls before them and must not be reordered. Lookups that
 * find nothing give the element type's zero value, while negative positions and oversized counts
 * are expected to throw. Random picks and shuffles draw on shared state that SetSeed restarts,
 * which makes them repeatable.
 */
#include "extensions/list_extension.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/any.h"
#include "core/delegate.h"
#include "extensions/collection_extension.h"

namespace Zyn::Extension {
namespace {

using Ints = std::vector<int>;

TEST(IListExtension, AccessorsGiveTheDefaultForMissingElements) {
  const Ints empty;
  const Ints one{7};
  EXPECT_EQ(IListExtension::First(empty), 0);
  EXPECT_EQ(IListExtension::Last(empty), 0);
  EXPECT_EQ(IListExtension::First(one), 7);
  EXPECT_EQ(IListExtension::Last(one), 7);
  // For a pointer type the value for a missing element is a null pointer.
  EXPECT_EQ(IListExtension::Random(std::vector<std::shared_ptr<int>>{}), nullptr);

  const Ints list{1, 2, 3, 4};
  auto even = [](int n) { return n % 2 == 0; };
  EXPECT_EQ(IListExtension::First(list, even), 2);
  EXPECT_EQ(IListExtension::Last(list, even), 4);
  EXPECT_EQ(IListExtension::First(list, [](int n) { return n > 9; }), 0);
  EXPECT_EQ(IListExtension::First(list, 2), (Ints{1, 2}));
  // The walk starts at the end and keeps that order. Three matches are asked for but only 4 and 2
  // are even, so the result is shorter instead of padded.
  EXPECT_EQ(IListExtension::Last(list, 3, even), (Ints{4, 2}));
  EXPECT_EQ(IListExtension::First(list, 0), Ints{});
  EXPECT_EQ(IListExtension::IndexOf(list, even), 1);

  // Nothing stands before the first element, so the answer is the zero value.
  EXPECT_EQ(IListExtension::Before(list, 1), 0);
  EXPECT_EQ(IListExtension::Before(list, 3), 2);
  EXPECT_EQ(IListExtension::After(list, 4), 0);
  // A value that is not in the list acts as if it stood at index -1, so the element after it is
  // the first one, 1. An empty list has no such element and gives 0.
  EXPECT_EQ(IListExtension::After(list, 9), 1);
  EXPECT_EQ(IListExtension::After(empty, 9), 0);
}

TEST(IListExtension, EditsInPlace) {
  Ints list{1, 2, 3};
  EXPECT_FALSE(IListExtension::AddUnique(list, 2));
  EXPECT_TRUE(IListExtension::AddUnique(list, 4));
  // The value 2 is already in the list and the second 9 repeats one just inserted, so only 9 and 8
  // go in, side by side from index 1, and the count is 2.
  EXPECT_EQ(IListExtension::InsertRangeUnique(list, 1, Ints{9, 2, 9, 8}), 2);
  EXPECT_EQ(list, (Ints{1, 9, 8, 2, 3, 4}));

  EXPECT_EQ(IListExtension::GetAndRemove(list, 1), 9);  // the index form
  // An index past the end gives the zero value and removes nothing, but a negative index throws.
  EXPECT_EQ(IListExtension::GetAndRemove(list, 40), 0);
  EXPECT_THROW(IListExtension::GetAndRemove(list, -1), Core::ArgumentOutOfRangeError);
  std::vector<std::string> words{"a", "b", "a"};
  // The value form removes only the first match, so the later "a" stays.
  EXPECT_EQ(IListExtension::GetAndRemove(words, std::string("a")), "a");
  EXPECT_EQ(words, (std::vector<std::string>{"b", "a"}));

  Ints moving{1, 2, 3};
  // The second argument is a value, not a position. 1 is already first and cannot move; moving 2
  // up gives {2, 1, 3}, and two steps down give {1, 3, 2}, where 2 is last and can go no further.
  EXPECT_FALSE(IListExtension::MoveUp(moving, 1));
  EXPECT_TRUE(IListExtension::MoveUp(moving, 2));
  EXPECT_TRUE(IListExtension::MoveDown(moving, 2, 2));
  EXPECT_FALSE(IListExtension::MoveDown(moving, 2));
  EXPECT_EQ(moving, (Ints{1, 3, 2}));
  EXPECT_THROW(IListExtension::SwitchPos(moving, 0, 3), Core::ArgumentOutOfRangeError);

  Ints repeats{1, 2, 1, 3, 2};
  EXPECT_EQ(IListExtension::Distinct(repeats), (Ints{1, 2, 3}));
}

// The collection form returns true when the value was already present, whereas the list form
// returns true when it added the value. Callers cannot swap one for the other without inverting
// the test.
TEST(ICollectionExtension, AddUniqueAnswersWhetherTheValueWasThere) {
  std::set<int> set{1};
  EXPECT_TRUE(ICollectionExtension::AddUnique(set, 1));
  EXPECT_FALSE(ICollectionExtension::AddUnique(set, 2));
  Ints list{1};
  // 1 is present, the first 2 and the 3 are added, and the second 2 meets the one just added, so
  // the count is 2.
  EXPECT_EQ(ICollectionExtension::AddRangeUnique(list, Ints{1, 2, 2, 3}), 2);
  EXPECT_EQ(list, (Ints{1, 2, 3}));
  EXPECT_TRUE(ICollectionExtension::IsEmpty(std::set<int>{}));
  EXPECT_EQ(IListExtension::TryGetValue(list, 3), 3);
  EXPECT_EQ(IListExtension::TryGetValue(list, 9), 0);
  EXPECT_TRUE(IListExtension::Contains(list, [](int n) { return n == 2; }));
  EXPECT_FALSE(IListExtension::InsertUnique(list, 0, 3));
  // The list has three elements and 4 is not among them, so the insertion is attempted and index 5
  // is out of range.
  EXPECT_THROW(IListExtension::InsertUnique(list, 5, 4), Core::ArgumentOutOfRangeError);
}

// Only the run touching the chosen end is shortened. With persistOne one element of it survives,
// so {1, 2, 2, 2} becomes {1, 2}, and without it {1}. In {2, 1, 2} the run at the end has length
// one, so the equal value at the front does not count.
TEST(IListExtension, RemovesRepeatsAtEitherEnd) {
  struct Case {
    Ints list;
    bool start;
    bool persistOne;
    Ints expected;
  };
  const Case cases[] = {
      {{1, 2, 2, 2}, false, true, {1, 2}},   {{1, 2, 2, 2}, false, false, {1}},   {{2, 1, 2}, false, true, {2, 1, 2}},
      {{2, 2, 1, 2}, true, true, {2, 1, 2}}, {{2, 2, 1, 2}, true, false, {1, 2}}, {{}, true, false, {}},
  };
  // Each case is copied because the helpers edit the list they are given and the table is const.
  for (Case c : cases) {
    if (c.start) {
      IListExtension::RemoveStartRepeat(c.list, c.persistOne);
    } else {
      IListExtension::RemoveEndRepeat(c.list, c.persistOne);
    }
    EXPECT_EQ(c.list, c.expected);
  }
  // Null elements do not count as a repeat, so both slots stay.
  std::vector<std::shared_ptr<int>> slots{nullptr, nullptr};
  EXPECT_EQ(IListExtension::RemoveStartRepeat(slots).size(), 2u);
}

TEST(IListExtension, CallbacksMayBeMissingWhereTheWalkAllowsIt) {
  Ints list{1, 2, 3};
  Core::ActionOf<int&> none;
  // An empty callback is accepted here and the same list comes back by reference; an empty
  // predicate for FindAll throws.
  EXPECT_EQ(&IListExtension::ForEach(list, none), &list);
  std::vector<int> seen;
  IListExtension::ForEachReverse(list, [&](int n) { seen.push_back(n); });
  IListExtension::ForEach(
      list, [](int n) { return n != 2; }, [&](int n) { seen.push_back(n); });
  // The reverse walk adds 3, 2, 1, then the filtered walk skips 2 and adds 1 and 3.
  EXPECT_EQ(seen, (Ints{3, 2, 1, 1, 3}));
  Core::Func<bool, const int&> noPredicate;
  EXPECT_THROW(IListExtension::FindAll(list, noPredicate), Core::NullReferenceError);
}

TEST(IListExtension, MaxAndMinByKey) {
  const Ints list{5, 1, 4};
  EXPECT_EQ(IListExtension::Max(list, 2), (Ints{5, 4}));
  // The keys are -5, -1 and -4, so the two smallest belong to 5 and 4.
  EXPECT_EQ(IListExtension::Min(list, 2, [](int n) { return -n; }), (Ints{5, 4}));
  EXPECT_EQ(IListExtension::Min(list, 0), Ints{});
  // Asking for more elements than a filled list holds throws, yet an empty list asked for one just
  // gives an empty result.
  EXPECT_THROW(IListExtension::Max(list, 4), Core::ArgumentOutOfRangeError);
  EXPECT_TRUE(IListExtension::Max(Ints{}, 1).empty());
}

TEST(IListExtension, ToDictionaryKeepsListOrderAndRejectsRepeatedKeys) {
  const std::vector<std::string> words{"bb", "a", "ccc"};
  auto lengths = IListExtension::ToDictionary(words, [](const std::string& w) { return w.size(); });
  std::vector<size_t> order;
  // Iteration follows insertion, so the keys come out as 2, 1, 3 and not sorted.
  for (const auto& [length, word] : lengths) order.push_back(length);
  EXPECT_EQ(order, (std::vector<size_t>{2, 1, 3}));
  auto firsts = IListExtension::ToDictionary<std::map>(
      words, [](const std::string& w) { return w[0]; }, [](const std::string& w) { return int(w.size()); });
  EXPECT_EQ(firsts.at('b'), 2);
  // Every word gets the key 0, so the second insertion already collides.
  EXPECT_THROW(IListExtension::ToDictionary(words, [](const std::string&) { return 0; }), Core::DuplicateKeyError);
  // Keys may hold values of different types; the int 1 and the text "x" count as two separate
  // keys.
  const std::vector<Core::Any> values{Core::Any(1), Core::Any("x")};
  EXPECT_EQ(IListExtension::ToDictionary(values, [](const Core::Any& v) { return v; }).Size(), 2u);
  EXPECT_EQ(IListExtension::ToList(words, [](const std::string& w) { return w.size(); }),
            (std::vector<size_t>{2, 1, 3}));
}

TEST(IListExtension, RandomPicks) {
  SetSeed(7);
  const Ints list{10, 20, 30};
  for (int i = 0; i < 20; ++i) {
    // The first weight is zero, so 10 must not come up. When all weights are zero the pick falls
    // back to the first element.
    EXPECT_NE(IListExtension::Random(list, std::vector<int>{0, 5, 0}), 10);
    EXPECT_EQ(IListExtension::Random(list, std::vector<int>{0, 0, 0}), 10);
    EXPECT_EQ(IListExtension::Random(list, [](int n) { return n > 25; }), 30);
  }
  // The weights must match the list in number; too few and too many both throw.
  EXPECT_THROW(IListExtension::Random(list, std::vector<int>{}), Core::ArgumentOutOfRangeError);
  EXPECT_THROW(IListExtension::Random(Ints{1}, std::vector<int>{0, 4}), Core::ArgumentOutOfRangeError);

  Ints all = IListExtension::Random(list, 3);
  // Three picks from three distinct values take each one once in an unknown order, so sorting must
  // restore the list.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, list);
  EXPECT_THROW(IListExtension::Random(list, 4), Core::IndexOutOfRangeError);
  EXPECT_TRUE(IListExtension::Random(list, 0).empty());
  EXPECT_EQ(IListExtension::Random(list, 3, true).size(), 3u);
  // Fewer different values than asked for: the picks stop once every value is taken.
  EXPECT_EQ(IListExtension::Random(Ints{4, 4, 4}, 2).size(), 1u);
  // The element with weight zero is never eligible, so only two of the three requested picks can
  // be made.
  EXPECT_EQ(IListExtension::Random(list, 3, std::vector<int>{1, 0, 1}).size(), 2u);
  EXPECT_TRUE(IListExtension::Random(list, 0, std::vector<int>{1, 1, 1}).empty());
}

TEST(IListExtension, TheSameSeedGivesTheSamePicks) {
  const Ints list{1, 2, 3, 4, 5, 6, 7, 8};
  // Single draws and a shuffle go into one sequence, so the comparison fails if either of them
  // ignores the seed.
  auto picks = [&] {
    Ints drawn;
    for (int i = 0; i < 10; ++i) drawn.push_back(IListExtension::Random(list));
    Ints shuffled = list;
    ListExtension::RandSort(shuffled);
    drawn.insert(drawn.end(), shuffled.begin(), shuffled.end());
    return drawn;
  };
  SetSeed(42);
  const Ints first = picks();
  SetSeed(42);
  EXPECT_EQ(picks(), first);
  SetSeed(43);
  EXPECT_NE(picks(), first);
}

TEST(ListExtension, SortsByKeyGetters) {
  struct Item {
    int group;
    std::string name;
  };
  std::vector<Item> items{{2, "b"}, {1, "z"}, {2, "a"}, {1, "y"}};
  auto names = [&] {
    std::string joined;
    for (const Item& item : items) joined += item.name;
    return joined;
  };
  auto group = [](const Item& i) { return i.group; };
  auto name = [](const Item& i) { return i.name; };
  ListExtension::SortAsc(items, group, name);
  EXPECT_EQ(names(), "yzab");
  ListExtension::SortDesc(items, group, name);
  EXPECT_EQ(names(), "bazy");
  // The bool beside the key sets the direction, true for ascending. Group 1 comes first with names
  // descending, z then y, followed by b and a.
  ListExtension::Sort(
      items, [](const Item& i) { return std::pair(i.group, true); },
      [](const Item& i) { return std::pair(i.name, false); });
  EXPECT_EQ(names(), "zyba");

  Ints numbers{3, 1, 2};
  EXPECT_EQ(ListExtension::SortDesc(numbers), (Ints{3, 2, 1}));
  std::vector<double> withNan{2.0, std::nan(""), 1.0};
  ListExtension::SortAsc(withNan);
  // NaN sorts ahead of the numbers in ascending order, giving NaN, 1, 2. It equals nothing, itself
  // included, hence the isnan check.
  EXPECT_TRUE(std::isnan(withNan[0]));
  EXPECT_EQ(withNan[2], 2.0);
}

}  // namespace
}  // namespace Zyn::Extension
