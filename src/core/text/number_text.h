#pragma once

// Text of numbers and numbers from text, in an explicit NumberFormat (invariant by default). Digits always come from
// std::to_chars and std::from_chars; the process locale is never read.
//
// Default text. Integers: decimal digits with a leading negative sign. Floats: the general form with 7 significant
// digits (doubles 15), in fixed notation when the decimal exponent of the rounded value lies from -4 to 6 (doubles
// -4 to 14), otherwise one digit, the further digits, "E", the exponent's sign and at least two digits (1.234568E+07,
// 1E-05); trailing fraction zeros and a bare point are dropped; "NaN", "Infinity" and "-Infinity" (from the format).
// Zero, also a negative one, is "0".
//
// Format strings. Standard: a letter and an optional precision of up to three digits:
//   G, G7   general; precision = significant digits (default: 7 float, 15 double, all for integers)
//   R       shortest text that reads back to the same float or double, laid out like G
//   F2      fixed point with that many decimals (default NumberFormat::numberDecimalDigits)
//   N0      like F, with group separators
//   D3      integers only: at least that many digits
//   X2, x   integers only: hexadecimal of the two's complement at the type's width, upper or lower case
//   E2      one digit, that many decimals (default 6), "E" or "e", sign and at least three exponent digits
//   P       percent: value x 100, grouped, in the format's percent layout (default percentDecimalDigits)
//   C       currency: grouped, in the format's currency layout (default currencyDecimalDigits)
// Any other text is a custom pattern: "0" digit or zero, "#" digit if significant, "." decimal point, "," group
// separator between digits or, right before the point or the end, a division by 1000; "%" (x 100), "\u2030" (x 1000),
// "E0", "E+0", "e-00" exponents, 'quoted' and "quoted" literals, "\" escapes, and up to three sections split by ";"
// for positive, negative and zero values. An unknown standard letter ("Q", "K2") raises FormatError.
//
// Rounding. A float stands for its 7 significant digits and a double for its 15 (what the default text shows), and
// every format rounds those decimal digits with halves to even: 0.125 with "F2" gives 0.12, 0.375 gives 0.38, 2.5
// with "F0" gives 2, 2.675 gives 2.68. Where a format asks for more significant digits than that ("G9" of a float,
// "E20" of a double) the exact binary value is rounded instead. A result whose digits are all zero has no sign
// ("-0.001" with "F2" gives 0.00). Frameworks that round halves away from zero would give 0.13 and 3 above.
//
// Parsing accepts the parts that `NumberStyles` allows, with the format's signs and separators. White space is the
// characters 9 to 13 and 32. Group separators may stand anywhere after the first digit and before the decimal point.
// Floats also accept, after trimming, exactly the format's NaN and infinity words; a float too large for its type is
// an overflow, one too small becomes 0. The Try forms never throw; the others raise FormatError for text that is no
// number and OverflowError for a number outside the type's range.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/text/number_format.h"

namespace Core {

/// The integer types that count as numbers: the built-in integers except bool and the character types.
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
                  !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

/// The parts that a number's text may have; flags combine with `|`.
enum class NumberStyles : uint16_t {
  None = 0,
  LeadingWhite = 1,
  TrailingWhite = 2,
  LeadingSign = 4,
  TrailingSign = 8,
  Parentheses = 16,  // "(1.5)" is -1.5
  DecimalPoint = 32,
  Thousands = 64,  // group separators
  Exponent = 128,
  Currency = 256,  // the format's currency symbol before or after the digits
  Hex = 512,       // hexadecimal digits only; combines with the white-space flags alone

  Integer = LeadingWhite | TrailingWhite | LeadingSign,
  Float = Integer | DecimalPoint | Thousands | Exponent,
  Number = Integer | TrailingSign | DecimalPoint | Thousands,
  Any = Float | TrailingSign | Parentheses | Currency,
  HexNumber = LeadingWhite | TrailingWhite | Hex,
};
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<uint16_t>(a) | static_cast<uint16_t>(b));
}
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<uint16_t>(a) & static_cast<uint16_t>(b));
}
constexpr bool HasAny(NumberStyles styles) { return styles != NumberStyles::None; }

// ---- Text of numbers

std::string FloatToString(float value, const NumberFormat& format = NumberFormat::Invariant());
std::string DoubleToString(double value, const NumberFormat& format = NumberFormat::Invariant());
/// "True" or "False".
std::string_view BoolToString(bool value);

/// The value in a standard or custom format string (see above); an empty format is "G".
std::string FormatFloat(float value, std::string_view format, const NumberFormat& numbers = NumberFormat::Invariant());
std::string FormatDouble(double value, std::string_view format,
                         const NumberFormat& numbers = NumberFormat::Invariant());
/// `bits` is the width of the value's type, for the two's complement that "X" shows.
std::string FormatSigned(int64_t value, int bits, std::string_view format, const NumberFormat& numbers);
std::string FormatUnsigned(uint64_t value, int bits, std::string_view format, const NumberFormat& numbers);

template <Integer T>
std::string FormatInteger(T value, std::string_view format = {},
                          const NumberFormat& numbers = NumberFormat::Invariant()) {
  if constexpr (std::is_signed_v<T>) {
    return FormatSigned(value, sizeof(T) * 8, format, numbers);
  } else {
    return FormatUnsigned(value, sizeof(T) * 8, format, numbers);
  }
}

/// Decimal digits with a leading "-" for negatives.
template <Integer T>
std::string IntegerToString(T value) {
  return FormatInteger(value);
}

// ---- Numbers from text

enum class ParseStatus : uint8_t { Ok, Format, Overflow };

/// The integer as the `bits`-wide two's complement in `value`; the building block of the integer templates.
ParseStatus ParseIntegerBits(std::string_view text, NumberStyles styles, const NumberFormat& numbers, bool isSigned,
                             int bits, uint64_t& value);
[[noreturn]] void ThrowIntegerParseError(ParseStatus status, bool isSigned, int bits);

template <Integer T>
std::optional<T> TryParseInt(std::string_view text, NumberStyles styles = NumberStyles::Integer,
                             const NumberFormat& numbers = NumberFormat::Invariant()) {
  uint64_t bits = 0;
  if (ParseIntegerBits(text, styles, numbers, std::is_signed_v<T>, sizeof(T) * 8, bits) != ParseStatus::Ok) {
    return std::nullopt;
  }
  return static_cast<T>(bits);
}

template <Integer T>
T ParseInt(std::string_view text, NumberStyles styles = NumberStyles::Integer,
           const NumberFormat& numbers = NumberFormat::Invariant()) {
  uint64_t bits = 0;
  const ParseStatus status = ParseIntegerBits(text, styles, numbers, std::is_signed_v<T>, sizeof(T) * 8, bits);
  if (status != ParseStatus::Ok) ThrowIntegerParseError(status, std::is_signed_v<T>, sizeof(T) * 8);
  return static_cast<T>(bits);
}

std::optional<float> TryParseFloat(std::string_view text, NumberStyles styles = NumberStyles::Float,
                                   const NumberFormat& numbers = NumberFormat::Invariant());
std::optional<double> TryParseDouble(std::string_view text, NumberStyles styles = NumberStyles::Float,
                                     const NumberFormat& numbers = NumberFormat::Invariant());
float ParseFloat(std::string_view text, NumberStyles styles = NumberStyles::Float,
                 const NumberFormat& numbers = NumberFormat::Invariant());
double ParseDouble(std::string_view text, NumberStyles styles = NumberStyles::Float,
                   const NumberFormat& numbers = NumberFormat::Invariant());

/// "True" or "False" in any letter case, with any Unicode white space around.
std::optional<bool> TryParseBool(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace Core
