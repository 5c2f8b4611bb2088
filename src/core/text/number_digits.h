#pragma once

// The decimal digits of a number, the form in which every number kind meets the format strings and the parser. Used
// by the number text, the decimal type and nobody else.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/number_format.h"
#include "core/text/number_text.h"

namespace Core {

/// value = 0.d1d2d3... x 10^exponent, negated when `negative`. `digits` holds '0' to '9' and may carry leading and
/// trailing zeros; zero may be empty.
struct NumberDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

/// What the digits came from: it chooses the default precision and which formats apply.
enum class NumberKind : uint8_t { Integer, Float, Double, Decimal };

NumberDigits IntegerDigits(uint64_t magnitude, bool negative);
/// `significant` digits of the exact value, halves to even; 0 gives the shortest digits that read back to `value`.
NumberDigits FloatDigits(float value, int significant);
NumberDigits DoubleDigits(double value, int significant);

/// A standard format: its letter and precision (-1 when none is given).
struct StandardFormat {
  char letter = 'G';
  int precision = -1;
};
/// The standard format that `format` spells, or false for a custom pattern; an unknown letter raises FormatError.
bool ParseStandardFormat(std::string_view format, StandardFormat& standard);

/// The digits in a standard or custom format string; "X" and "R" are the caller's business.
std::string FormatDigits(NumberDigits number, NumberKind kind, std::string_view format, const NumberFormat& numbers);

/// Reads a number's text as far as `styles` allows: the digits of integer and fraction part as written (leading and
/// trailing zeros kept), the exponent applied. Hexadecimal is not read here.
ParseStatus ScanNumber(std::string_view text, NumberStyles styles, const NumberFormat& numbers, NumberDigits& number);

/// Keeps the first `keep` digits of a number without leading zeros, rounding halves to even, and drops trailing zeros;
/// a carry into a new leading digit raises the exponent. A number rounded to nothing becomes zero (empty digits).
void RoundDigits(NumberDigits& number, int keep);

}  // namespace Core
