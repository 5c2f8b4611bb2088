#pragma once

// Small helpers on the 96-bit decimal: absolute values and rounding to a number of places.

#include <ranges>
#include <type_traits>
#include <utility>

#include "core/text/decimal.h"

namespace Zyn::Extension::DecimalExtension {

inline Core::Decimal Abs(const Core::Decimal& value) { return value.IsNegative() ? -value : value; }

/// A lazy sequence of the absolute values, in order.
template <std::ranges::viewable_range Values>
  requires std::is_convertible_v<std::ranges::range_value_t<Values>, Core::Decimal>
auto Abs(Values&& values) {
  return std::views::all(std::forward<Values>(values)) |
         std::views::transform([](const Core::Decimal& value) { return Abs(value); });
}

/// Rounded to `decimalPoints` (0 to 28, else ArgumentOutOfRangeError) places, halves to even.
inline Core::Decimal RoundDecimalPoints(const Core::Decimal& value, int decimalPoints) {
  return value.Round(decimalPoints);
}

inline Core::Decimal RoundToTwoDecimalPoints(const Core::Decimal& value) { return value.Round(2); }

}  // namespace Zyn::Extension::DecimalExtension
