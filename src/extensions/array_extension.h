#pragma once

// Helpers on fixed-size arrays: std::array, std::vector used as one, std::span, built-in arrays. Searches, joins,
// clearing, block copies and chunks, shuffles and key sorts. "The default" and equality are as for lists (see
// list_extension.h); a helper that edits in place returns the array it was given.

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "extensions/comparison_util.h"
#include "extensions/list_extension.h"
#include "extensions/missing.h"
#include "extensions/random.h"

namespace Zyn::Extension::ArrayExtension {

/// The generator of this family's shuffles.
Generator& Rand();

namespace Detail {
template <class Array>
using Element = std::ranges::range_value_t<Array>;

/// The size of dimension `dimension` of nested arrays, read from their first elements.
template <class Array>
long long Extent(const Array& array, int dimension) {
  if (dimension == 0) return static_cast<long long>(std::ranges::size(array));
  if constexpr (std::ranges::sized_range<Element<Array>>) {
    if (dimension > 0 && std::ranges::size(array) > 0) return Extent(*std::ranges::begin(array), dimension - 1);
    if (dimension > 0) return 0;
  }
  throw Core::IndexOutOfRangeError("Index was outside the bounds of the array.");
}
}  // namespace Detail

template <class Array>
bool IsNullOrEmpty(const Array& array) {
  return std::ranges::empty(array);
}

template <class Array>
bool IsEmpty(const Array& array) {
  return std::ranges::empty(array);
}

/// Whether `index` lies inside the array.
template <class Array>
bool WithinIndex(const Array& array, int index) {
  return index >= 0 && static_cast<size_t>(index) < std::ranges::size(array);
}

/// Whether `index` lies inside dimension `dimension` of nested arrays (0 the outermost); a dimension that the arrays
/// do not have raises IndexOutOfRangeError.
template <class Array>
bool WithinIndex(const Array& array, int index, int dimension) {
  return index >= 0 && index < Detail::Extent(array, dimension);
}

/// A new list of all matches in array order.
template <class Array, class P>
std::vector<Detail::Element<Array>> Find(const Array& array, const P& predicate) {
  std::vector<Detail::Element<Array>> found;
  for (const auto& element : array) {
    if (Extension::Detail::Test(predicate, element)) found.push_back(element);
  }
  return found;
}

template <class Array, class P>
Detail::Element<Array> First(const Array& array, const P& predicate) {
  for (const auto& element : array) {
    if (Extension::Detail::Test(predicate, element)) return element;
  }
  return {};
}

template <class Array, class P>
Detail::Element<Array> Last(const Array& array, const P& predicate) {
  for (auto it = std::ranges::rbegin(array); it != std::ranges::rend(array); ++it) {
    if (Extension::Detail::Test(predicate, *it)) return *it;
  }
  return {};
}

/// The first index whose element `item` reports equal to; -1 when none. A missing `item` cannot answer and raises
/// NullReferenceError.
template <class Array, class T>
int IndexOf(const Array& array, const T& item) {
  int index = 0;
  for (const auto& element : array) {
    if (Extension::Detail::ReportsEqual(item, element)) return index;
    ++index;
  }
  return -1;
}

/// Whether an element reports itself equal to `item`; a missing element raises NullReferenceError when asked.
template <class Array, class T>
  requires(!std::is_invocable_v<const T&, const Detail::Element<Array>&>)
bool Contains(const Array& array, const T& item) {
  for (const auto& element : array) {
    if (Extension::Detail::ReportsEqual(element, item)) return true;
  }
  return false;
}

template <class Array, class P>
  requires std::is_invocable_v<const P&, const Detail::Element<Array>&>
bool Contains(const Array& array, const P& predicate) {
  for (const auto& element : array) {
    if (Extension::Detail::Test(predicate, element)) return true;
  }
  return false;
}

/// A new array of the elements of `array` followed by those of `other`.
template <class Array, class Other>
std::vector<Detail::Element<Array>> CombineArray(const Array& array, const Other& other) {
  std::vector<Detail::Element<Array>> combined(std::ranges::begin(array), std::ranges::end(array));
  combined.insert(combined.end(), std::ranges::begin(other), std::ranges::end(other));
  return combined;
}

/// Sets the element at `index` to the default; nothing for an index outside.
template <class Array>
Array& ClearAt(Array& array, int index) {
  if (WithinIndex(array, index)) std::ranges::begin(array)[index] = Detail::Element<Array>{};
  return array;
}

template <class Array>
Array& ClearAll(Array& array) {
  for (auto& element : array) element = Detail::Element<Array>{};
  return array;
}

/// A new array of `length` elements copied from `index`. When fewer remain, `padToLength` fills the rest with the
/// default; without it the copy is shorter. A negative index or length, or an index past the end, raises
/// ArgumentOutOfRangeError.
template <class Array>
std::vector<Detail::Element<Array>> BlockCopy(const Array& array, int index, int length, bool padToLength) {
  const auto size = static_cast<long long>(std::ranges::size(array));
  if (index < 0 || index > size) throw Core::ArgumentOutOfRangeError("Index was out of range.", "index");
  if (length < 0) throw Core::ArgumentOutOfRangeError("Length must not be negative.", "length");
  const long long available = std::min<long long>(length, size - index);
  std::vector<Detail::Element<Array>> copy(std::ranges::begin(array) + index,
                                           std::ranges::begin(array) + index + available);
  if (padToLength) copy.resize(static_cast<size_t>(length));
  return copy;
}

template <class Array>
std::vector<Detail::Element<Array>> BlockCopy(const Array& array, int index, int length) {
  return BlockCopy(array, index, length, false);
}

/// A lazy sequence of consecutive chunks of `count` elements; the last is shorter unless `padToLength` pads it. The
/// array must outlive the sequence. A count of 0 or less raises ArgumentOutOfRangeError.
template <class Array>
auto BlockCopy(const Array& array, int count, bool padToLength = false) {
  if (count <= 0) throw Core::ArgumentOutOfRangeError("The chunk size must be positive.", "count");
  const auto size = static_cast<long long>(std::ranges::size(array));
  const long long chunks = (size + count - 1) / count;
  return std::views::iota(0LL, chunks) | std::views::transform([&array, count, padToLength](long long chunk) {
           return BlockCopy(array, static_cast<int>(chunk * count), count, padToLength);
         });
}

/// Swaps two elements; an index outside raises IndexOutOfRangeError.
template <class Array>
Array& SwitchPos(Array& array, int index1, int index2) {
  const auto size = std::ranges::size(array);
  if (index1 < 0 || static_cast<size_t>(index1) >= size) Core::ThrowIndexOutOfRange(index1, size);
  if (index2 < 0 || static_cast<size_t>(index2) >= size) Core::ThrowIndexOutOfRange(index2, size);
  using std::swap;
  swap(std::ranges::begin(array)[index1], std::ranges::begin(array)[index2]);
  return array;
}

/// Shuffles in place by 3 x size random transpositions.
template <class Array>
Array& RandSort(Array& array) {
  std::span elements(array);
  Rand().Shuffle(elements);
  return array;
}

/// Sorts in place by a comparison; a missing one raises ArgumentNullError.
template <class Array, class C>
  requires std::is_invocable_r_v<int, const C&, const Detail::Element<Array>&, const Detail::Element<Array>&>
Array& Sort(Array& array, const C& comparison) {
  if (IsMissing(comparison)) throw Core::ArgumentNullError("Value cannot be null.", "comparison");
  Extension::Detail::SortBy(array, comparison);
  return array;
}

template <class Array>
Array& SortAsc(Array& array) {
  Extension::Detail::SortBy(array, [](const auto& a, const auto& b) { return CompareKeys(a, b); });
  return array;
}

template <class Array, class... G>
  requires(sizeof...(G) > 0)
Array& SortAsc(Array& array, const G&... keyGetters) {
  Extension::Detail::SortBy(
      array, [&](const auto& a, const auto& b) { return Extension::Detail::Ascending(a, b, keyGetters...); });
  return array;
}

template <class Array>
Array& SortDesc(Array& array) {
  Extension::Detail::SortBy(array, [](const auto& a, const auto& b) { return CompareKeys(b, a); });
  return array;
}

template <class Array, class... G>
  requires(sizeof...(G) > 0)
Array& SortDesc(Array& array, const G&... keyGetters) {
  Extension::Detail::SortBy(
      array, [&](const auto& a, const auto& b) { return Extension::Detail::Ascending(b, a, keyGetters...); });
  return array;
}

/// Sorts by key getters that return (key, ascending) pairs.
template <class Array, class G, class... More>
  requires(!std::is_invocable_r_v<int, const G&, const Detail::Element<Array>&, const Detail::Element<Array>&>)
Array& Sort(Array& array, const G& keyGetter, const More&... keyGetters) {
  Extension::Detail::SortBy(
      array, [&](const auto& a, const auto& b) { return Extension::Detail::Custom(a, b, keyGetter, keyGetters...); });
  return array;
}

}  // namespace Zyn::Extension::ArrayExtension
