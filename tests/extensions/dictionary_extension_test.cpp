/*
 * Checks lookups, insertion, merging, searching and walking over several kinds of map: the
 * standard ones, an insertion-ordered one and one with untyped keys and values. The helpers are
 * free functions that take the map as their first argument, and those that change it do so in
 * place. They differ mainly in what happens to a key that is already there: it is kept, replaced,
 * reported as false or raised as an error. Missing keys and empty predicates have their own rules,
 * which the tests pin down.
 */
#include "extensions/dictionary_extension.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/any.h"
#include "core/delegate.h"
#include "core/text/ordered_map.h"
#include "extensions/value_hash.h"

namespace Zyn::Extension {
namespace {

using Scores = std::map<std::string, int>;

TEST(IDictionaryExtension, LookupsWithDefaults) {
  // The stored null pointer separates "key present with an empty value" from "key absent"; only
  // the second may give the fallback.
  std::map<std::string, std::shared_ptr<int>> pointers{{"none", nullptr}};
  auto fallback = std::make_shared<int>(1);
  EXPECT_EQ(IDictionaryExtension::GetValue(pointers, "none", fallback), nullptr);  // stored, though default
  EXPECT_EQ(IDictionaryExtension::GetValue(pointers, "absent", fallback), fallback);

  std::unordered_map<Core::Any, int, ValueHash> anyKeys;
  EXPECT_EQ(IDictionaryExtension::GetValue(anyKeys, Core::Any(), 5), 5);  // a missing key is never looked up
  // GetValue can answer for a missing key with the default, but GetOrAdd would have to store it,
  // so it throws.
  EXPECT_THROW(IDictionaryExtension::GetOrAdd(anyKeys, Core::Any()), Core::ArgumentNullError);

  Scores scores;
  EXPECT_EQ(IDictionaryExtension::GetOrAdd(scores, "a", 3), 3);
  // The second call finds 3 and ignores its own 4.
  EXPECT_EQ(IDictionaryExtension::GetOrAdd(scores, "a", 4), 3);
  EXPECT_EQ(scores.size(), 1u);
  // Returns the same map, so calls can be chained.
  EXPECT_EQ(&IDictionaryExtension::AddOrReplace(scores, "a", 9), &scores);
  EXPECT_EQ(scores.at("a"), 9);
  EXPECT_FALSE(IDictionaryExtension::TryAdd(scores, "a", 1));
  EXPECT_TRUE(IDictionaryExtension::TryAdd(scores, std::pair<std::string, int>("b", 2)));
  EXPECT_EQ(scores, (Scores{{"a", 9}, {"b", 2}}));
  // Add raises an error on the duplicate key that TryAdd would only report as false.
  EXPECT_THROW(IDictionaryExtension::Add(scores, std::pair<std::string, int>("b", 0)), Core::DuplicateKeyError);
}

TEST(IDictionaryExtension, MergesAndRanges) {
  Scores d{{"k", 1}, {"own", 1}};
  const Scores a{{"k", 2}, {"x", 2}};
  const Scores b{{"k", 3}};
  // Sources are applied from left to right and the later one wins: "k" goes from 1 to 2 to 3,
  // while "own" is in neither and stays.
  IDictionaryExtension::Merge(d, a, b);
  EXPECT_EQ(d, (Scores{{"k", 3}, {"own", 1}, {"x", 2}}));
  // The flag decides about keys already present: false keeps the old value and true replaces it.
  // New keys are added here even with false.
  IDictionaryExtension::AddRange(d, Scores{{"own", 7}, {"new", 7}}, false);
  EXPECT_EQ(d.at("own"), 1);
  EXPECT_EQ(d.at("new"), 7);
  IDictionaryExtension::AddRange(d, Scores{{"own", 7}}, true);
  EXPECT_EQ(d.at("own"), 7);
}

TEST(IDictionaryExtension, SearchesAndWalks) {
  Scores scores{{"a", 1}, {"b", 2}, {"c", 3}};
  auto odd = [](const std::string&, int value) { return value % 2 == 1; };
  EXPECT_EQ(IDictionaryExtension::Find(scores, odd)->first, "a");
  EXPECT_EQ(IDictionaryExtension::FindAll(scores, odd), (Scores{{"a", 1}, {"c", 3}}));
  // An empty predicate gives no result at all, which differs from an empty map of matches.
  EXPECT_EQ(IDictionaryExtension::FindAll(scores, Core::Func<bool, const std::string&, int>()), std::nullopt);
  std::string keys;
  IDictionaryExtension::ForEach(scores, odd, [&](const auto& entry) { keys += entry.first; });
  EXPECT_EQ(keys, "ac");
  // The value arrives by reference, so the walk changes the map itself.
  IDictionaryExtension::ForEach(scores, [](const std::string&, int& value) { value *= 10; });
  EXPECT_EQ(scores.at("c"), 30);

  // The earlier walk turned 2 into 20. The second call finds nothing left to remove and returns
  // false.
  EXPECT_TRUE(IDictionaryExtension::RemoveValue(scores, 20));
  EXPECT_FALSE(IDictionaryExtension::RemoveValue(scores, 20));
  EXPECT_EQ(scores.size(), 2u);
  std::map<int, std::shared_ptr<int>> holes{{1, nullptr}};
  // The stored value is the one asked to compare itself, so a stored null throws even though the
  // value searched for is valid.
  EXPECT_THROW(IDictionaryExtension::RemoveValue(holes, std::make_shared<int>(0)), Core::NullReferenceError);
}

TEST(IDictionaryExtension, WorksOnTheInsertionOrderedMapAndSurvivesChangesDuringAWalk) {
  Core::OrderedMap<std::string, int> ordered{{"z", 1}, {"a", 2}, {"m", 3}};
  EXPECT_EQ(IDictionaryExtension::GetOrAdd(ordered, "new", 4), 4);
  IDictionaryExtension::AddOrReplace(ordered, "z", 10);
  EXPECT_EQ(IDictionaryExtension::GetValue(ordered, "z"), 10);
  EXPECT_TRUE(IDictionaryExtension::RemoveValue(ordered, 2));
  std::string keys;
  // The callback removes "new" before the walk reaches it and adds an entry at each step. Neither
  // shows up in the keys: the walk covers what was there at the start, less what has been removed
  // since.
  IDictionaryExtension::ForEach(ordered, [&](const std::string& key, int) {
    keys += key;
    ordered.Remove("new");
    ordered.Add(key + "+", 0);
  });
  EXPECT_EQ(keys, "zm");
  // Only the added "z+" and "m+" hold 0, which proves that the changes made during the walk were
  // kept.
  EXPECT_EQ(IDictionaryExtension::FindAll(ordered, [](const auto& entry) { return entry.second == 0; })->Size(), 2u);

  DictionaryOf<Core::Any, Core::Any> untyped;
  IDictionaryExtension::AddOrReplace(untyped, Core::Any(1), Core::Any("one"));
  EXPECT_FALSE(IDictionaryExtension::GetValue(untyped, Core::Any(2), Core::Any()).HasValue());
  EXPECT_EQ(IDictionaryExtension::GetValue(untyped, Core::Any(1)), Core::Any("one"));
  EXPECT_EQ(IDictionaryExtension::GetOrAdd(untyped, Core::Any(2), Core::Any(2.5)), Core::Any(2.5));
}

TEST(IDictionaryExtension, RandomValue) {
  SetSeed(3);
  // An empty map gives the default value, not an error.
  EXPECT_EQ(IDictionaryExtension::Random(Scores{}), 0);
  EXPECT_EQ(IDictionaryExtension::Random(Scores{{"only", 4}}), 4);
  const Scores scores{{"a", 1}, {"b", 2}, {"c", 3}};
  std::set<int> drawn;
  // The fixed seed makes the draws repeatable, and 60 draws over three entries leave hardly any
  // chance of missing one.
  for (int i = 0; i < 60; ++i) drawn.insert(IDictionaryExtension::Random(scores));
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

}  // namespace
}  // namespace Zyn::Extension
