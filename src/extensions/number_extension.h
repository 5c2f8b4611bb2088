#pragma once

// Small helpers on the built-in numbers: `IntExtension` (32-bit), `LongExtension` (64-bit), `FloatExtension` and
// `DoubleExtension`. Each family is the one template below under the name of its type.

#include <cmath>
#include <cstdint>
#include <limits>
#include <ranges>
#include <type_traits>
#include <utility>

#include "core/errors.h"
#include "core/time/time_span.h"
#include "extensions/missing.h"

namespace Zyn::Extension {

namespace Detail {

/// Integers negate without an overflow check, so the most negative value comes back as it is; floats lose their
/// sign bit, so -0 gives +0 and NaN stays NaN.
template <class N>
N AbsOf(N value) {
  if constexpr (std::is_floating_point_v<N>) {
    return std::fabs(value);
  } else {
    using U = std::make_unsigned_t<N>;
    return value < 0 ? static_cast<N>(U(0) - static_cast<U>(value)) : value;
  }
}

/// Calls `action` `count` times, with the round's number (0, 1, ...) as an I when it takes one.
template <class I, class C, class A>
void Times(C count, const A& action) {
  for (C i = 0; i < count; ++i) {
    if (IsMissing(action)) Core::ThrowNullReference();
    if constexpr (std::is_invocable_v<const A&, I>) {
      action(static_cast<I>(i));
    } else {
      action();
    }
  }
}

/// The smallest power of two that is at least `value` and at least 2; OverflowError when the type holds none.
template <class N>
N ToPrime(N value) {
  N power = 2;
  while (power < value) {
    if (power > std::numeric_limits<N>::max() / 2) throw Core::OverflowError("No power of two that large fits.");
    power *= 2;
  }
  return power;
}

double RoundDecimalPoints(double value, int decimalPoints);

/// `value` units of `millisecondsPerUnit` each, rounded to whole milliseconds with halves away from zero. NaN raises
/// ArgumentError, a length beyond the span's range OverflowError.
Core::TimeSpan Duration(double value, double millisecondsPerUnit);

}  // namespace Detail

#define ZYN_NUMBER_HELPERS(N)                                                                                 \
  /** The absolute value. */                                                                                  \
  inline N Abs(N value) { return Detail::AbsOf(value); }                                                      \
  /** A lazy sequence of the absolute values, in order. */                                                    \
  template <std::ranges::viewable_range Values>                                                               \
    requires std::is_convertible_v<std::ranges::range_value_t<Values>, N>                                     \
  auto Abs(Values&& values) {                                                                                 \
    return std::views::all(std::forward<Values>(values)) | std::views::transform([](N v) { return Abs(v); }); \
  }                                                                                                           \
  /** Whether `minValue` <= value <= `maxValue`. */                                                           \
  inline bool IsInRange(N value, N minValue, N maxValue) { return minValue <= value && value <= maxValue; }   \
  /** The value when it is in range, else `defaultValue`, as a double. */                                     \
  inline double InRange(N value, N minValue, N maxValue, N defaultValue) {                                    \
    return static_cast<double>(IsInRange(value, minValue, maxValue) ? value : defaultValue);                  \
  }

#define ZYN_INTEGER_HELPERS(N)                                      \
  inline bool IsEven(N value) { return (value & 1) == 0; }          \
  inline bool IsOdd(N value) { return (value & 1) == 1; }           \
  /** The smallest power of two at least `value` and at least 2. */ \
  inline N ToPrime(N value) { return Detail::ToPrime(value); }

#define ZYN_FLOAT_HELPERS(N)                                                                                       \
  /** Rounded to `decimalPoints` (0 to 15) fractional digits, halves to even; magnitudes of 1e16 and more stay. */ \
  inline N RoundDecimalPoints(N value, int decimalPoints) {                                                        \
    return static_cast<N>(Detail::RoundDecimalPoints(static_cast<double>(value), decimalPoints));                  \
  }                                                                                                                \
  inline N RoundToTwoDecimalPoints(N value) { return RoundDecimalPoints(value, 2); }                               \
  /** Durations of `value` units, to the nearest millisecond, halves away from zero. */                            \
  inline Core::TimeSpan ToDays(N value) { return Detail::Duration(value, 86'400'000); }                            \
  inline Core::TimeSpan ToHours(N value) { return Detail::Duration(value, 3'600'000); }                            \
  inline Core::TimeSpan ToMinutes(N value) { return Detail::Duration(value, 60'000); }                             \
  inline Core::TimeSpan ToSeconds(N value) { return Detail::Duration(value, 1'000); }                              \
  inline Core::TimeSpan ToMilliseconds(N value) { return Detail::Duration(value, 1); }

namespace IntExtension {
ZYN_NUMBER_HELPERS(int)
ZYN_INTEGER_HELPERS(int)

/// Calls `action` `value` times (nothing for 0 or less), with 0, 1, ... when it takes an int.
template <class A>
void Times(int value, const A& action) {
  Detail::Times<int>(value, action);
}

inline int GetArrayIndex(int value) { return value; }

/// Whether `value` indexes into the array.
template <class Array>
bool IsIndexInArray(int value, const Array& arrayToCheck) {
  return value >= 0 && static_cast<long long>(value) <= static_cast<long long>(std::ranges::size(arrayToCheck)) - 1;
}
}  // namespace IntExtension

namespace LongExtension {
ZYN_NUMBER_HELPERS(int64_t)
ZYN_INTEGER_HELPERS(int64_t)

/// Calls `action` `value` times, counting in 64 bits, with 0, 1, ... when it takes a 64-bit integer.
template <class A>
void Times(int64_t value, const A& action) {
  Detail::Times<int64_t>(value, action);
}
}  // namespace LongExtension

namespace FloatExtension {
ZYN_NUMBER_HELPERS(float)
ZYN_FLOAT_HELPERS(float)
}  // namespace FloatExtension

namespace DoubleExtension {
ZYN_NUMBER_HELPERS(double)
ZYN_FLOAT_HELPERS(double)
}  // namespace DoubleExtension

#undef ZYN_NUMBER_HELPERS
#undef ZYN_INTEGER_HELPERS
#undef ZYN_FLOAT_HELPERS

}  // namespace Zyn::Extension
