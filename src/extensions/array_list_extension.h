#pragma once

// Helpers on the untyped array list: a list of Any values, whose empty slots are no object. The typed accessors
// `First<T>`, `Last<T>` and `Random<T>` read an element as a T: an empty slot gives T{}, a value of another type
// raises InvalidCastError.

#include <utility>
#include <vector>

#include "core/any.h"
#include "extensions/comparer.h"
#include "extensions/random.h"

namespace Zyn::Extension::ArrayListExtension {

using ArrayList = std::vector<Core::Any>;

/// The generator of this family's picks and shuffles.
Generator& Rand();

bool IsNullOrEmpty(const ArrayList& arrayList);
bool IsEmpty(const ArrayList& arrayList);
/// Element 0; no object for an empty list.
Core::Any First(const ArrayList& arrayList);
/// The last element; no object for an empty list.
Core::Any Last(const ArrayList& arrayList);
/// One element drawn uniformly; no object, without a draw, for an empty list.
Core::Any Random(const ArrayList& arrayList);
/// Shuffles in place by 3 x size random transpositions.
ArrayList& RandSort(ArrayList& arrayList);

namespace Detail {
template <class T>
T As(const Core::Any& element) {
  if (!element.HasValue()) return T{};
  return element.Get<T>();
}
}  // namespace Detail

template <class T>
T First(const ArrayList& arrayList) {
  return Detail::As<T>(First(arrayList));
}

template <class T>
T Last(const ArrayList& arrayList) {
  return Detail::As<T>(Last(arrayList));
}

template <class T>
T Random(const ArrayList& arrayList) {
  return Detail::As<T>(Random(arrayList));
}

/// Sorts in place through a comparer object of the key getters; keys may be of any comparable type.
template <class... G>
  requires(sizeof...(G) > 0)
ArrayList& SortAsc(ArrayList& arrayList, G... keyGetters) {
  const auto comparer = ComparerUtil::GetAscComparer(std::move(keyGetters)...);
  Extension::Detail::SortBy(arrayList, [&](const Core::Any& a, const Core::Any& b) { return comparer.Compare(a, b); });
  return arrayList;
}

template <class... G>
  requires(sizeof...(G) > 0)
ArrayList& SortDesc(ArrayList& arrayList, G... keyGetters) {
  const auto comparer = ComparerUtil::GetDescComparer(std::move(keyGetters)...);
  Extension::Detail::SortBy(arrayList, [&](const Core::Any& a, const Core::Any& b) { return comparer.Compare(a, b); });
  return arrayList;
}

/// Sorts by key getters that return (key, ascending) pairs.
template <class... G>
  requires(sizeof...(G) > 0)
ArrayList& Sort(ArrayList& arrayList, G... keyGetters) {
  const auto comparer = ComparerUtil::GetCustomComparer(std::move(keyGetters)...);
  Extension::Detail::SortBy(arrayList, [&](const Core::Any& a, const Core::Any& b) { return comparer.Compare(a, b); });
  return arrayList;
}

}  // namespace Zyn::Extension::ArrayListExtension
