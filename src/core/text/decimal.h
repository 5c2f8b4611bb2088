#pragma once

// A decimal number: a 96-bit integer magnitude, a sign and a scale of 0 to 28 decimal places, so that 0.1 + 0.2 is
// exactly 0.3 and 1.50 stays 1.50.
//
// Scales. Addition and subtraction give the larger scale of the two, multiplication the sum of the scales, division
// the scale of the dividend minus that of the divisor (at least 0) when the quotient is exact and otherwise as many
// places as fit, remainder the larger scale. A result that needs more than 28 places or 96 bits keeps fewer places,
// rounded with halves to even; one that does not fit at scale 0 raises OverflowError. Division and remainder by zero
// raise DivideByZeroError. Values that differ only in scale (1.5 and 1.50) compare and hash equal; zero has no sign.

#include <array>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/number_format.h"
#include "core/text/number_text.h"

namespace Core {

class Decimal {
 public:
  constexpr Decimal() = default;
  template <Integer T>
  Decimal(T value) {  // NOLINT: integers convert implicitly, as they do to the other number types
    if constexpr (std::is_signed_v<T>) {
      SetInteger(value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value), value < 0);
    } else {
      SetInteger(value, false);
    }
  }
  /// The value rounded to 7 (float) or 15 (double) significant digits, without trailing zeros (0.1f gives 0.1).
  /// NaN, infinities and magnitudes beyond MaxValue() raise OverflowError; digits beyond 28 places are rounded off.
  explicit Decimal(float value);
  explicit Decimal(double value);
  /// magnitude = hi * 2^64 + mid * 2^32 + lo; `scale` above 28 raises ArgumentOutOfRangeError.
  Decimal(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale);

  /// The words lo, mid, hi and flags (scale in bits 16 to 23, sign in bit 31), and back; flags with other bits set
  /// or a scale above 28 raise ArgumentError.
  std::array<uint32_t, 4> GetBits() const { return {lo_, mid_, hi_, flags_}; }
  static Decimal FromBits(const std::array<uint32_t, 4>& bits);

  static Decimal MaxValue();  // 79228162514264337593543950335
  static Decimal MinValue();

  /// Text read with `styles` (by default: white space, a leading or trailing sign, group separators and a decimal
  /// point; no exponent). Digits beyond 28 places are rounded off; a value beyond the range fails.
  static std::optional<Decimal> TryParse(std::string_view text, NumberStyles styles = NumberStyles::Number,
                                         const NumberFormat& numbers = NumberFormat::Invariant());
  /// As TryParse, raising FormatError or OverflowError.
  static Decimal Parse(std::string_view text, NumberStyles styles = NumberStyles::Number,
                       const NumberFormat& numbers = NumberFormat::Invariant());

  int Scale() const { return static_cast<int>((flags_ >> 16) & 0xFF); }
  bool IsNegative() const { return (flags_ & kSignBit) != 0; }
  bool IsZero() const { return lo_ == 0 && mid_ == 0 && hi_ == 0; }

  /// Every digit with the scale kept, no exponent: "1.50", "-0.001", "100".
  std::string ToString() const;
  /// In a standard or custom number format; "G" without precision keeps the scale as ToString() does.
  std::string ToString(std::string_view format, const NumberFormat& numbers = NumberFormat::Invariant()) const;

  /// Toward zero; a value outside the target's range raises OverflowError.
  int64_t ToInt64() const;
  uint64_t ToUInt64() const;
  int32_t ToInt32() const;
  /// The nearest float or double.
  double ToDouble() const;
  float ToFloat() const;

  /// Rounded to `decimals` places (0 to 28, else ArgumentOutOfRangeError), halves to even; a value with fewer places
  /// is returned unchanged.
  Decimal Round(int decimals = 0) const;
  /// The integer part, toward zero.
  Decimal Truncate() const;

  Decimal operator-() const;
  Decimal operator+() const { return *this; }
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  /// The remainder of the quotient truncated toward zero; it has the dividend's sign.
  friend Decimal operator%(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
  Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
  Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
  Decimal& operator/=(const Decimal& other) { return *this = *this / other; }
  Decimal& operator%=(const Decimal& other) { return *this = *this % other; }

  friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
  friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }
  /// -1, 0 or 1.
  static int Compare(const Decimal& a, const Decimal& b);

  /// Equal for equal values, whatever their scales.
  size_t Hash() const;

 private:
  static constexpr uint32_t kSignBit = 0x80000000u;
  void SetInteger(uint64_t magnitude, bool negative);

  uint32_t lo_ = 0;
  uint32_t mid_ = 0;
  uint32_t hi_ = 0;
  uint32_t flags_ = 0;
};

}  // namespace Core

template <>
struct std::hash<Core::Decimal> {
  size_t operator()(const Core::Decimal& value) const { return value.Hash(); }
};
