#pragma once

// Comparisons built from key getters: functions from an element to a comparable key (see sort_key.h). The first key
// getter whose keys differ decides. Keys are computed afresh for every comparison, two calls of each getter used.
//
// Each builder comes in two forms: with the getters as arguments, of any key types, or with a list of getters to
// keys of one type K (by default `SortKey`, which takes keys of every type). An empty list raises
// IndexOutOfRangeError at the first comparison.

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "core/delegate.h"
#include "core/errors.h"
#include "extensions/sort_key.h"

namespace Zyn::Extension {

/// Negative when the first element goes before the second, 0 when they tie.
template <class T>
using Comparison = Core::Delegate<int(const T&, const T&)>;
template <class T, class K = SortKey>
using KeyGetter = Core::Delegate<K(const T&)>;
/// A key getter that also says whether its key sorts ascending.
template <class T, class K = SortKey>
using CustomKeyGetter = Core::Delegate<std::pair<K, bool>(const T&)>;

namespace Detail {

template <class G, class T>
int CompareBy(const G& getter, const T& a, const T& b) {
  const auto first = getter(a);
  const auto second = getter(b);
  return CompareKeys(first, second);
}

template <class G, class T>
int CompareByCustom(const G& getter, const T& a, const T& b) {
  const auto first = getter(a);
  const auto second = getter(b);
  return first.second ? CompareKeys(first.first, second.first) : CompareKeys(second.first, first.first);
}

template <class T, class... G>
int Ascending(const T& a, const T& b, const G&... getters) {
  int result = 0;
  (void)(... || ((result = CompareBy(getters, a, b)) != 0));
  return result;
}

template <class T, class... G>
int Custom(const T& a, const T& b, const G&... getters) {
  int result = 0;
  (void)(... || ((result = CompareByCustom(getters, a, b)) != 0));
  return result;
}

template <class T, class Getters, class Compare>
int ByList(const T& a, const T& b, const Getters& getters, Compare compare) {
  if (getters.empty()) Core::ThrowIndexOutOfRange(0, 0);
  int result = 0;
  for (const auto& getter : getters) {
    if ((result = compare(getter, a, b)) != 0) break;
  }
  return result;
}

}  // namespace Detail

template <class G, class T>
concept KeyGetterOf = std::is_invocable_v<const G&, const T&>;

namespace ComparisonUtil {

/// Earlier keys first.
template <class T, class... G>
  requires(sizeof...(G) > 0 && (KeyGetterOf<G, T> && ...))
Comparison<T> GetAscComparison(G... keyGetters) {
  return [... getters = std::move(keyGetters)](const T& a, const T& b) { return Detail::Ascending(a, b, getters...); };
}

/// Later keys first: the second element's key asks.
template <class T, class... G>
  requires(sizeof...(G) > 0 && (KeyGetterOf<G, T> && ...))
Comparison<T> GetDescComparison(G... keyGetters) {
  return [... getters = std::move(keyGetters)](const T& a, const T& b) { return Detail::Ascending(b, a, getters...); };
}

/// Each key in the order its pair asks for; the first element's flag rules.
template <class T, class... G>
  requires(sizeof...(G) > 0 && (KeyGetterOf<G, T> && ...))
Comparison<T> GetCustomComparison(G... keyGetters) {
  return [... getters = std::move(keyGetters)](const T& a, const T& b) { return Detail::Custom(a, b, getters...); };
}

template <class T, class K>
Comparison<T> GetAscComparison(std::vector<KeyGetter<T, K>> keyGetters) {
  return [getters = std::move(keyGetters)](const T& a, const T& b) {
    return Detail::ByList(a, b, getters,
                          [](const auto& g, const T& x, const T& y) { return Detail::CompareBy(g, x, y); });
  };
}

template <class T, class K>
Comparison<T> GetDescComparison(std::vector<KeyGetter<T, K>> keyGetters) {
  return [getters = std::move(keyGetters)](const T& a, const T& b) {
    return Detail::ByList(a, b, getters,
                          [](const auto& g, const T& x, const T& y) { return Detail::CompareBy(g, y, x); });
  };
}

template <class T, class K>
Comparison<T> GetCustomComparison(std::vector<CustomKeyGetter<T, K>> keyGetters) {
  return [getters = std::move(keyGetters)](const T& a, const T& b) {
    return Detail::ByList(a, b, getters,
                          [](const auto& g, const T& x, const T& y) { return Detail::CompareByCustom(g, x, y); });
  };
}

}  // namespace ComparisonUtil

namespace Detail {

/// Sorts a range in place by a comparison. Stable, and safe for every comparison that answers the same for the same
/// two elements.
template <class Range, class Compare>
void SortBy(Range& range, const Compare& compare) {
  std::stable_sort(std::begin(range), std::end(range),
                   [&compare](const auto& a, const auto& b) { return compare(a, b) < 0; });
}

}  // namespace Detail

}  // namespace Zyn::Extension
