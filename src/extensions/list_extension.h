#pragma once

// Helpers on lists: tolerant accessors, random picks, searches and small edits (`IListExtension`, for every
// indexable list such as std::vector or std::deque), shuffles and key sorts (`ListExtension`).
//
// Where a helper gives "the default" it returns T{}: no object for pointers and handles, 0, false, the zero vector.
// Equality is the element's own ==. A helper that edits in place returns the list it was given; one that builds a
// list returns a new one. Walks go by index and read the size at every step, so a callback may add and remove.
// A callback that is missing (an empty delegate, a null function) is skipped where a helper says so, and raises
// NullReferenceError where it is needed.
//
// The random picks draw from the family's own generator (see random.h).

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "extensions/comparison_util.h"
#include "extensions/map_access.h"
#include "extensions/missing.h"
#include "extensions/random.h"
#include "extensions/value_hash.h"

namespace Zyn::Extension {

namespace Detail {

template <class List>
using ElementOf = std::ranges::range_value_t<List>;

template <class F, class... A>
bool Test(const F& predicate, A&&... arguments) {
  if (IsMissing(predicate)) Core::ThrowNullReference();
  return static_cast<bool>(predicate(std::forward<A>(arguments)...));
}

/// `a == b` as asked of `a`: a missing `a` cannot answer and raises NullReferenceError.
template <class A, class B>
bool ReportsEqual(const A& a, const B& b) {
  if (IsMissing(a)) Core::ThrowNullReference();
  return static_cast<bool>(a == b);
}

template <class List, class T>
int IndexOfValue(const List& list, const T& value) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == value) return static_cast<int>(i);
  }
  return -1;
}

template <class List>
bool ContainsValue(const List& list, const ElementOf<List>& value) {
  return IndexOfValue(list, value) >= 0;
}

/// How many different values the list holds.
template <class List>
size_t CountDistinct(const List& list) {
  using T = ElementOf<List>;
  if constexpr (requires { HashSetOf<T>(); }) {
    return HashSetOf<T>(std::begin(list), std::end(list)).size();
  } else {
    size_t count = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      bool seen = false;
      for (size_t j = 0; j < i && !seen; ++j) seen = list[j] == list[i];
      if (!seen) ++count;
    }
    return count;
  }
}

template <class List>
void CheckIndex(const List& list, long long index, const char* parameter, bool allowEnd = false) {
  const auto size = static_cast<long long>(list.size());
  if (index < 0 || index > size || (index == size && !allowEnd)) {
    throw Core::ArgumentOutOfRangeError("Index was out of range.", parameter);
  }
}

/// The `count` elements that sort first by `compare` of their keys. An empty list gives none.
template <class List, class G, class C>
std::vector<ElementOf<List>> PickByKey(const List& list, int count, const G& keyGetter, C compare) {
  std::vector<ElementOf<List>> result;
  if (list.empty()) return result;
  if (static_cast<long long>(list.size()) < count) {
    throw Core::ArgumentOutOfRangeError("The list holds fewer elements than asked for.", "count");
  }
  std::vector<size_t> indices(list.size());
  std::iota(indices.begin(), indices.end(), size_t{0});
  SortBy(indices, [&](size_t a, size_t b) { return compare(keyGetter(list[a]), keyGetter(list[b])); });
  for (int i = 0; i < count; ++i) result.push_back(list[indices[static_cast<size_t>(i)]]);
  return result;
}

/// The index a weighted draw lands on (see IListExtension::Random).
int WeightedIndex(Generator& generator, const std::vector<int>& weights);

}  // namespace Detail

namespace IListExtension {

/// The generator of this family's picks.
Generator& Rand();

template <class List>
bool IsNullOrEmpty(const List& list) {
  return list.empty();
}

template <class List>
bool IsEmpty(const List& list) {
  return list.empty();
}

/// Element 0; the default for an empty list.
template <class List>
Detail::ElementOf<List> First(const List& list) {
  return list.empty() ? Detail::ElementOf<List>{} : list[0];
}

/// The last element; the default for an empty list.
template <class List>
Detail::ElementOf<List> Last(const List& list) {
  return list.empty() ? Detail::ElementOf<List>{} : list[list.size() - 1];
}

/// The first match from index 0; the default when none.
template <class List, class P>
  requires std::is_invocable_v<const P&, const Detail::ElementOf<List>&>
Detail::ElementOf<List> First(const List& list, const P& predicate) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (Detail::Test(predicate, list[i])) return list[i];
  }
  return {};
}

template <class List, class P>
Detail::ElementOf<List> Find(const List& list, const P& predicate) {
  return First(list, predicate);
}

/// The first match from the end; the default when none.
template <class List, class P>
  requires std::is_invocable_v<const P&, const Detail::ElementOf<List>&>
Detail::ElementOf<List> Last(const List& list, const P& predicate) {
  for (size_t i = list.size(); i-- > 0;) {
    if (Detail::Test(predicate, list[i])) return list[i];
  }
  return {};
}

/// Up to `count` elements from the start, in order; none for a count of 0 or less.
template <class List>
std::vector<Detail::ElementOf<List>> First(const List& list, int count) {
  std::vector<Detail::ElementOf<List>> result;
  for (size_t i = 0; i < list.size() && static_cast<int>(result.size()) < count; ++i) result.push_back(list[i]);
  return result;
}

/// Up to `count` matches from the start, in order.
template <class List, class P>
std::vector<Detail::ElementOf<List>> First(const List& list, int count, const P& predicate) {
  std::vector<Detail::ElementOf<List>> result;
  for (size_t i = 0; i < list.size() && static_cast<int>(result.size()) < count; ++i) {
    if (Detail::Test(predicate, list[i])) result.push_back(list[i]);
  }
  return result;
}

/// Up to `count` elements from the end, the last element first.
template <class List>
std::vector<Detail::ElementOf<List>> Last(const List& list, int count) {
  std::vector<Detail::ElementOf<List>> result;
  for (size_t i = list.size(); i-- > 0 && static_cast<int>(result.size()) < count;) result.push_back(list[i]);
  return result;
}

/// Up to `count` matches from the end, the last one first.
template <class List, class P>
std::vector<Detail::ElementOf<List>> Last(const List& list, int count, const P& predicate) {
  std::vector<Detail::ElementOf<List>> result;
  for (size_t i = list.size(); i-- > 0 && static_cast<int>(result.size()) < count;) {
    if (Detail::Test(predicate, list[i])) result.push_back(list[i]);
  }
  return result;
}

template <class List, class P>
std::vector<Detail::ElementOf<List>> FindAll(const List& list, const P& predicate) {
  std::vector<Detail::ElementOf<List>> result;
  for (size_t i = 0; i < list.size(); ++i) {
    if (Detail::Test(predicate, list[i])) result.push_back(list[i]);
  }
  return result;
}

/// Whether any element matches.
template <class List, class P>
  requires std::is_invocable_v<const P&, const Detail::ElementOf<List>&>
bool Contains(const List& list, const P& predicate) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (Detail::Test(predicate, list[i])) return true;
  }
  return false;
}

/// The index of the first element for which `comparison` holds; -1 when none.
template <class List, class P>
  requires std::is_invocable_v<const P&, const Detail::ElementOf<List>&>
int IndexOf(const List& list, const P& comparison) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (Detail::Test(comparison, list[i])) return static_cast<int>(i);
  }
  return -1;
}

/// The element just before `item`; the default when `item` is first or absent.
template <class List>
Detail::ElementOf<List> Before(const List& list, const Detail::ElementOf<List>& item) {
  const int index = Detail::IndexOfValue(list, item);
  return index > 0 ? list[static_cast<size_t>(index - 1)] : Detail::ElementOf<List>{};
}

/// The element just after `item`; the default when `item` is last or the list empty; element 0 when `item` is absent.
template <class List>
Detail::ElementOf<List> After(const List& list, const Detail::ElementOf<List>& item) {
  if (list.empty()) return {};
  const int index = Detail::IndexOfValue(list, item);
  if (index < 0) return list[0];
  const auto next = static_cast<size_t>(index) + 1;
  return next < list.size() ? list[next] : Detail::ElementOf<List>{};
}

/// `value` itself when the list holds an equal element; else the default.
template <class List>
Detail::ElementOf<List> TryGetValue(const List& list, const Detail::ElementOf<List>& value) {
  return Detail::ContainsValue(list, value) ? value : Detail::ElementOf<List>{};
}

/// `TryGetValue`, removing the first equal element when there is one. For lists of int, an int argument is the index
/// form below.
template <class List, class V>
  requires(!std::is_same_v<std::remove_cvref_t<V>, int> && std::is_convertible_v<const V&, Detail::ElementOf<List>>)
Detail::ElementOf<List> GetAndRemove(List& list, const V& value) {
  const int index = Detail::IndexOfValue(list, Detail::ElementOf<List>(value));
  if (index < 0) return {};
  Detail::ElementOf<List> found = value;
  list.erase(list.begin() + index);
  return found;
}

/// The element at `index`, removed from the list; the default when `index` is past the end. A negative index raises
/// ArgumentOutOfRangeError.
template <class List>
Detail::ElementOf<List> GetAndRemove(List& list, int index) {
  if (index < 0) throw Core::ArgumentOutOfRangeError("Index must not be negative.", "index");
  if (static_cast<size_t>(index) >= list.size()) return {};
  Detail::ElementOf<List> found = std::move(list[static_cast<size_t>(index)]);
  list.erase(list.begin() + index);
  return found;
}

/// Appends `item` unless an equal element is there; whether it did.
template <class List>
bool AddUnique(List& list, const Detail::ElementOf<List>& item) {
  if (Detail::ContainsValue(list, item)) return false;
  list.push_back(item);
  return true;
}

/// Inserts `item` at `index` unless an equal element is there; whether it did.
template <class List>
bool InsertUnique(List& list, int index, const Detail::ElementOf<List>& item) {
  if (Detail::ContainsValue(list, item)) return false;
  Detail::CheckIndex(list, index, "index", true);
  list.insert(list.begin() + index, item);
  return true;
}

/// Inserts each of `items` that the growing list does not hold yet at `startIndex`, `startIndex` + 1, ...; how many
/// it inserted. What was inserted before a failure stays.
template <class List, class Items>
int InsertRangeUnique(List& list, int startIndex, const Items& items) {
  int inserted = 0;
  for (const auto& item : items) {
    if (InsertUnique(list, startIndex + inserted, item)) ++inserted;
  }
  return inserted;
}

template <class List>
List& SwitchPos(List& list, int index1, int index2) {
  Detail::CheckIndex(list, index1, "index1");
  Detail::CheckIndex(list, index2, "index2");
  using std::swap;
  swap(list[static_cast<size_t>(index1)], list[static_cast<size_t>(index2)]);
  return list;
}

/// Moves the first element equal to `item` `step` places towards index 0; whether it moved.
template <class List>
bool MoveUp(List& list, const Detail::ElementOf<List>& item, int step = 1) {
  const int index = Detail::IndexOfValue(list, item);
  if (step <= 0 || index < 0 || index < step) return false;
  auto moved = std::move(list[static_cast<size_t>(index)]);
  list.erase(list.begin() + index);
  list.insert(list.begin() + (index - step), std::move(moved));
  return true;
}

/// Moves the first element equal to `item` `step` places towards the end; whether it moved.
template <class List>
bool MoveDown(List& list, const Detail::ElementOf<List>& item, int step = 1) {
  const int index = Detail::IndexOfValue(list, item);
  if (step <= 0 || index < 0 || static_cast<long long>(index) >= static_cast<long long>(list.size()) - step) {
    return false;
  }
  auto moved = std::move(list[static_cast<size_t>(index)]);
  list.erase(list.begin() + index);
  list.insert(list.begin() + (index + step), std::move(moved));
  return true;
}

/// Calls `action` on each element from index 0; nothing when it is missing.
template <class List, class A>
List& ForEach(List& list, const A& action) {
  if (IsMissing(action)) return list;
  for (size_t i = 0; i < list.size(); ++i) action(list[i]);
  return list;
}

/// Calls `action` on each element that `selector` takes; nothing when either is missing.
template <class List, class S, class A>
List& ForEach(List& list, const S& selector, const A& action) {
  if (IsMissing(selector) || IsMissing(action)) return list;
  for (size_t i = 0; i < list.size(); ++i) {
    if (selector(list[i])) action(list[i]);
  }
  return list;
}

template <class List, class A>
List& ForEachReverse(List& list, const A& action) {
  if (IsMissing(action)) return list;
  for (size_t i = list.size(); i-- > 0;) {
    if (i < list.size()) action(list[i]);
  }
  return list;
}

template <class List, class S, class A>
List& ForEachReverse(List& list, const S& selector, const A& action) {
  if (IsMissing(selector) || IsMissing(action)) return list;
  for (size_t i = list.size(); i-- > 0;) {
    if (i < list.size() && selector(list[i])) action(list[i]);
  }
  return list;
}

/// Keeps the first of each value, in order, in place.
template <class List>
List& Distinct(List& list) {
  List kept;
  for (auto& element : list) {
    if (!Detail::ContainsValue(kept, element)) kept.push_back(element);
  }
  list.clear();
  for (auto& element : kept) list.push_back(std::move(element));
  return list;
}

/// Removes the run of elements equal to element 0 that follows it; with `persistOne` false, element 0 too when there
/// was such a run. An empty list or a missing element 0 leaves the list as it is.
template <class List>
List& RemoveStartRepeat(List& list, bool persistOne = true) {
  const auto first = First(list);
  if (list.empty() || IsMissing(first)) return list;
  bool removed = false;
  while (list.size() > 1 && Detail::ReportsEqual(list[1], first)) {
    list.erase(list.begin() + 1);
    removed = true;
  }
  if (removed && !persistOne) list.erase(list.begin());
  return list;
}

/// Removes the run of elements equal to the last element that precedes it; with `persistOne` false, the last element
/// too when there was such a run.
template <class List>
List& RemoveEndRepeat(List& list, bool persistOne = true) {
  const auto last = Last(list);
  if (list.size() < 2 || IsMissing(last)) return list;
  bool removed = false;
  for (size_t i = list.size() - 1; i-- > 0;) {
    if (!Detail::ReportsEqual(list[i], last)) break;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i + 1));
    removed = true;
  }
  if (removed && !persistOne) list.erase(list.end() - 1);
  return list;
}

/// The `count` elements with the largest keys, largest first: ties in no promised order. An empty list gives none; a
/// count above the size raises ArgumentOutOfRangeError.
template <class List, class G>
std::vector<Detail::ElementOf<List>> Max(const List& list, int count, const G& keyGetter) {
  return Detail::PickByKey(list, count, keyGetter, [](const auto& a, const auto& b) { return CompareKeys(b, a); });
}

/// The `count` largest elements, largest first.
template <class List>
std::vector<Detail::ElementOf<List>> Max(const List& list, int count) {
  return Max(list, count, [](const auto& element) -> const auto& { return element; });
}

/// The `count` elements with the smallest keys, smallest first.
template <class List, class G>
std::vector<Detail::ElementOf<List>> Min(const List& list, int count, const G& keyGetter) {
  return Detail::PickByKey(list, count, keyGetter, [](const auto& a, const auto& b) { return CompareKeys(a, b); });
}

template <class List>
std::vector<Detail::ElementOf<List>> Min(const List& list, int count) {
  return Min(list, count, [](const auto& element) -> const auto& { return element; });
}

/// One element drawn uniformly; the default for an empty list.
template <class List>
Detail::ElementOf<List> Random(const List& list) {
  if (list.empty()) return {};
  return list[static_cast<size_t>(Rand().Draw(static_cast<int>(list.size())))];
}

/// One element drawn by weight: each with probability weight / total, element 0 when every weight is 0. Empty
/// weights, a negative total, or a draw beyond the end of the list raise ArgumentOutOfRangeError.
template <class List>
Detail::ElementOf<List> Random(const List& list, const std::vector<int>& weights) {
  const int index = Detail::WeightedIndex(Rand(), weights);
  if (static_cast<size_t>(index) >= list.size()) {
    throw Core::ArgumentOutOfRangeError("The weights pick beyond the end of the list.", "weights");
  }
  return list[static_cast<size_t>(index)];
}

/// One element drawn uniformly among those that match; the default, without a draw, when none matches.
template <class List, class P>
  requires std::is_invocable_v<const P&, const Detail::ElementOf<List>&>
Detail::ElementOf<List> Random(const List& list, const P& predicate) {
  std::vector<size_t> matches;
  for (size_t i = 0; i < list.size(); ++i) {
    if (Detail::Test(predicate, list[i])) matches.push_back(i);
  }
  if (matches.empty()) return {};
  return list[matches[static_cast<size_t>(Rand().Draw(static_cast<int>(matches.size())))]];
}

/// `count` elements in the order drawn; with `allowRepeat` false each value once, and fewer when the list holds fewer
/// different values. A count above the size raises IndexOutOfRangeError before any draw; 0 or less gives none.
template <class List>
std::vector<Detail::ElementOf<List>> Random(const List& list, int count, bool allowRepeat = false) {
  std::vector<Detail::ElementOf<List>> result;
  if (static_cast<long long>(list.size()) < count) Core::ThrowIndexOutOfRange(count, list.size());
  if (count <= 0) return result;
  const size_t wanted =
      allowRepeat ? static_cast<size_t>(count) : std::min(static_cast<size_t>(count), Detail::CountDistinct(list));
  while (result.size() < wanted) {
    const auto& element = list[static_cast<size_t>(Rand().Draw(static_cast<int>(list.size())))];
    if (allowRepeat || !Detail::ContainsValue(result, element)) result.push_back(element);
  }
  return result;
}

/// Up to `count` different elements drawn by weight, in the order drawn; it stops early once every value that a draw
/// can reach is taken. 0 or less gives none.
template <class List>
std::vector<Detail::ElementOf<List>> Random(const List& list, int count, const std::vector<int>& weights) {
  using T = Detail::ElementOf<List>;
  std::vector<T> result;
  if (count <= 0) return result;
  // The values a draw can reach: those of positive weight, or element 0 alone when every weight is 0.
  std::vector<T> reachable;
  bool anyWeight = false;
  for (size_t i = 0; i < weights.size() && i < list.size(); ++i) {
    if (weights[i] > 0) {
      anyWeight = true;
      if (!Detail::ContainsValue(reachable, list[i])) reachable.push_back(list[i]);
    }
  }
  if (!anyWeight && !list.empty()) reachable.push_back(list[0]);
  const size_t wanted = std::min({static_cast<size_t>(count), list.size(), std::max<size_t>(reachable.size(), 1)});
  do {
    T element = Random(list, weights);
    if (!Detail::ContainsValue(result, element)) result.push_back(std::move(element));
  } while (result.size() < wanted);
  return result;
}

/// A map from each element's key to the element, filled in list order (an insertion-ordered map unless another kind
/// is named); a repeated key raises DuplicateKeyError.
template <template <class...> class Map = DictionaryOf, class List, class K>
auto ToDictionary(const List& list, const K& getKeyFunc) {
  using Key = std::remove_cvref_t<std::invoke_result_t<const K&, const Detail::ElementOf<List>&>>;
  Map<Key, Detail::ElementOf<List>> result;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!Detail::MapInsert(result, getKeyFunc(list[i]), list[i]).second) {
      throw Core::DuplicateKeyError("An item with the same key has already been added.", "key");
    }
  }
  return result;
}

/// A map from each element's key to its value, filled in list order.
template <template <class...> class Map = DictionaryOf, class List, class K, class V>
auto ToDictionary(const List& list, const K& getKeyFunc, const V& getValueFunc) {
  using E = Detail::ElementOf<List>;
  using Key = std::remove_cvref_t<std::invoke_result_t<const K&, const E&>>;
  using Value = std::remove_cvref_t<std::invoke_result_t<const V&, const E&>>;
  Map<Key, Value> result;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!Detail::MapInsert(result, getKeyFunc(list[i]), getValueFunc(list[i])).second) {
      throw Core::DuplicateKeyError("An item with the same key has already been added.", "key");
    }
  }
  return result;
}

/// The selector's results in list order.
template <class List, class S>
auto ToList(const List& list, const S& selector) {
  using R = std::remove_cvref_t<std::invoke_result_t<const S&, const Detail::ElementOf<List>&>>;
  std::vector<R> result;
  result.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) result.push_back(selector(list[i]));
  return result;
}

}  // namespace IListExtension

namespace ListExtension {

/// The generator of this family's shuffles.
Generator& Rand();

/// Shuffles in place by 3 x size random transpositions.
template <class List>
List& RandSort(List& list) {
  return Rand().Shuffle(list);
}

/// Sorts ascending, each element its own key. Sorts here are stable.
template <class List>
List& SortAsc(List& list) {
  Detail::SortBy(list, [](const auto& a, const auto& b) { return CompareKeys(a, b); });
  return list;
}

/// Sorts ascending by key getters: the first that differs decides.
template <class List, class... G>
  requires(sizeof...(G) > 0)
List& SortAsc(List& list, const G&... keyGetters) {
  Detail::SortBy(list, [&](const auto& a, const auto& b) { return Detail::Ascending(a, b, keyGetters...); });
  return list;
}

template <class List>
List& SortDesc(List& list) {
  Detail::SortBy(list, [](const auto& a, const auto& b) { return CompareKeys(b, a); });
  return list;
}

template <class List, class... G>
  requires(sizeof...(G) > 0)
List& SortDesc(List& list, const G&... keyGetters) {
  Detail::SortBy(list, [&](const auto& a, const auto& b) { return Detail::Ascending(b, a, keyGetters...); });
  return list;
}

/// Sorts by key getters that return (key, ascending) pairs.
template <class List, class... G>
  requires(sizeof...(G) > 0)
List& Sort(List& list, const G&... keyGetters) {
  Detail::SortBy(list, [&](const auto& a, const auto& b) { return Detail::Custom(a, b, keyGetters...); });
  return list;
}

}  // namespace ListExtension

}  // namespace Zyn::Extension
