#pragma once

// Readable comparisons of any comparable value, by its key comparison (see sort_key.h). A missing value (a null
// pointer, an empty optional or key) raises ArgumentNullError.

#include "core/errors.h"
#include "extensions/missing.h"
#include "extensions/sort_key.h"

namespace Zyn::Extension::IComparableExtension {

namespace Detail {
template <class T>
int Compare(const T& value, const T& other) {
  if (IsMissing(value)) throw Core::ArgumentNullError("Value cannot be null.", "value");
  return CompareKeys(value, other);
}
}  // namespace Detail

template <class T>
bool LessThan(const T& value, const T& other) {
  return Detail::Compare(value, other) < 0;
}

template <class T>
bool LessOrEqual(const T& value, const T& other) {
  return Detail::Compare(value, other) <= 0;
}

template <class T>
bool GreaterThan(const T& value, const T& other) {
  return Detail::Compare(value, other) > 0;
}

template <class T>
bool GreaterOrEqual(const T& value, const T& other) {
  return Detail::Compare(value, other) >= 0;
}

/// Strictly between the bounds; a bound itself counts where it is included.
template <class T>
bool Between(const T& value, const T& lowerBound, const T& upperBound, bool includeLowerBound = false,
             bool includeUpperBound = false) {
  const int lower = Detail::Compare(value, lowerBound);
  const int upper = Detail::Compare(value, upperBound);
  if ((lower == 0 && includeLowerBound) || (upper == 0 && includeUpperBound)) return true;
  return lower > 0 && upper < 0;
}

/// `min` when below it, else `max` when above that, else the value: with `min` above `max`, `max` wins for every
/// value that is not below `min`.
template <class T>
T Clamp(const T& value, const T& min, const T& max) {
  if (Detail::Compare(value, min) < 0) return min;
  if (Detail::Compare(value, max) > 0) return max;
  return value;
}

}  // namespace Zyn::Extension::IComparableExtension
