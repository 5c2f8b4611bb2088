/*
 * Does decimal arithmetic by unpacking values into 256-bit integers, working on those, and packing
 * the result back into 96 bits. The two-operand operators bring magnitudes to a common scale where
 * they need one and end in Make, often by way of Reduce, which gives up decimal places until the
 * magnitude fits. Parsed text and binary floating point take another path: both become a digit
 * string first, which FromDigits rounds and converts. Reduce and FromDigits restart from the
 * unrounded value on each try, so their digits are rounded only once.
 */
#include "core/text/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/errors.h"
#include "core/text/number_digits.h"

namespace Core {

namespace {

__extension__ typedef unsigned __int128 U128;

constexpr int kMaxScale = 28;
// 2^96 - 1, the largest magnitude, kept as text so that digit strings can be checked before
// conversion.
constexpr std::string_view kMaxDigits = "79228162514264337593543950335";

[[noreturn]] void ThrowOverflow() { throw OverflowError("Value was either too large or too small for a Decimal."); }

// A 256-bit unsigned integer, wide enough for a 96-bit magnitude times 10^28 and for the product of two magnitudes.
struct Wide {
  // Least significant word first; a magnitude that fits a Decimal uses w[0] and the low half of
  // w[1].
  uint64_t w[4] = {};

  static Wide From(const Decimal& value) {
    const std::array<uint32_t, 4> bits = value.GetBits();
    Wide wide;
    wide.w[0] = uint64_t{bits[1]} << 32 | bits[0];
    wide.w[1] = bits[2];
    return wide;
  }

  bool IsZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
  bool Fits96() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
  bool IsOdd() const { return (w[0] & 1) != 0; }

  // Word times factor plus carry cannot exceed 128 bits. A carry out of the top word is dropped,
  // so the caller must keep the result below 2^256.
  void MultiplySmall(uint64_t factor) {
    U128 carry = 0;
    for (uint64_t& word : w) {
      const U128 product = static_cast<U128>(word) * factor + carry;
      word = static_cast<uint64_t>(product);
      carry = product >> 64;
    }
  }

  void MultiplyPow10(int power) {
    static constexpr uint64_t kPow10[] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000,
                                          10000000000000000,
                                          100000000000000000,
                                          1000000000000000000,
                                          10000000000000000000u};
    while (power > 0) {
      // 10^19 is the largest power of ten that fits 64 bits, so 28 places take two steps, 19 and
      // then 9.
      const int step = power < 19 ? power : 19;
      MultiplySmall(kPow10[step]);
      power -= step;
    }
  }

  // Divides in place and returns the remainder.
  uint32_t DivideSmall(uint32_t divisor) {
    // Long division from the top word down. The running remainder stays below the divisor, so each
    // partial quotient fits 64 bits. The divisor must not be zero.
    U128 remainder = 0;
    for (int i = 3; i >= 0; --i) {
      const U128 current = remainder << 64 | w[i];
      w[i] = static_cast<uint64_t>(current / divisor);
      remainder = current % divisor;
    }
    return static_cast<uint32_t>(remainder);
  }

  void Add(const Wide& other) {
    U128 carry = 0;
    for (int i = 0; i < 4; ++i) {
      const U128 sum = static_cast<U128>(w[i]) + other.w[i] + carry;
      w[i] = static_cast<uint64_t>(sum);
      carry = sum >> 64;
    }
  }

  void AddOne() {
    for (uint64_t& word : w) {
      // A word that wraps to zero passes the carry on; the first one that does not ends it.
      if (++word != 0) break;
    }
  }

  // Requires *this >= other.
  void Subtract(const Wide& other) {
    uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
      const uint64_t before = w[i];
      w[i] = before - other.w[i] - borrow;
      // Equal words borrow too when a borrow is already pending, because 5 - 5 - 1 wraps around.
      borrow = (before < other.w[i] || (before == other.w[i] && borrow)) ? 1 : 0;
    }
  }

  int BitLength() const {
    for (int i = 3; i >= 0; --i) {
      if (w[i]) return i * 64 + 64 - __builtin_clzll(w[i]);
    }
    // Zero has length 0, so DivideWide skips its loop for a zero dividend.
    return 0;
  }
  bool Bit(int index) const { return (w[index / 64] >> (index % 64)) & 1; }

  void ShiftLeftOne(bool low) {
    // Goes from the top down so that w[i - 1] still holds its old high bit.
    for (int i = 3; i > 0; --i) w[i] = w[i] << 1 | w[i - 1] >> 63;
    w[0] = w[0] << 1 | (low ? 1 : 0);
  }

  friend int CompareWide(const Wide& a, const Wide& b) {
    for (int i = 3; i >= 0; --i) {
      if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    }
    return 0;
  }
};

// Partial products beyond word 3 are dropped. Two 96-bit magnitudes need at most 192 bits, so they
// lose nothing.
Wide Multiply(const Wide& a, const Wide& b) {
  Wide product;
  for (int i = 0; i < 4; ++i) {
    U128 carry = 0;
    for (int j = 0; i + j < 4; ++j) {
      const U128 current = static_cast<U128>(a.w[i]) * b.w[j] + product.w[i + j] + carry;
      product.w[i + j] = static_cast<uint64_t>(current);
      carry = current >> 64;
    }
  }
  return product;
}

// Binary long division: takes in one dividend bit at a time and subtracts the divisor where it
// fits, setting that quotient bit. For 7 / 2 the remainder runs 1, 3 to 1, 3 to 1, giving quotient
// 3 and remainder 1. The divisor must not be zero, and the outputs must not be the inputs, since
// they are cleared first.
void DivideWide(const Wide& dividend, const Wide& divisor, Wide& quotient, Wide& remainder) {
  quotient = {};
  remainder = {};
  for (int bit = dividend.BitLength() - 1; bit >= 0; --bit) {
    remainder.ShiftLeftOne(dividend.Bit(bit));
    if (CompareWide(remainder, divisor) >= 0) {
      remainder.Subtract(divisor);
      quotient.w[bit / 64] |= uint64_t{1} << (bit % 64);
    }
  }
}

// The magnitude must already fit 96 bits: higher bits are cut off unchecked. The constructor
// checks the scale and drops the sign of a zero.
Decimal Make(const Wide& magnitude, int scale, bool negative) {
  return Decimal(static_cast<uint32_t>(magnitude.w[0]), static_cast<uint32_t>(magnitude.w[0] >> 32),
                 static_cast<uint32_t>(magnitude.w[1]), negative, scale);
}

// Drops `count` low decimal digits, rounding halves to even.
Wide RoundDrop(Wide value, int count) {
  if (count <= 0) return value;
  uint32_t last = 0;
  bool sticky = false;
  for (int i = 0; i < count; ++i) {
    sticky = sticky || last != 0;
    last = value.DivideSmall(10);
  }
  // `last` is the highest dropped digit, `sticky` tells whether a nonzero digit lies below it.
  // Dropping two digits turns 1250 into 12 (a tie, already even), 1251 into 13 (sticky) and 1350
  // into 14 (a tie on an odd digit).
  if (last > 5 || (last == 5 && (sticky || value.IsOdd()))) value.AddOne();
  return value;
}

// A magnitude at a scale, brought into 96 bits and at most 28 places by giving up places.
Decimal Reduce(const Wide& value, int scale, bool negative) {
  // Rounds the original value afresh on each try; rounding a rounded value could take 3.49 to 3.5
  // and then to 4.
  for (int drop = scale > kMaxScale ? scale - kMaxScale : 0;; ++drop) {
    // No places are left to give up, so the integer part itself is too large.
    if (drop > scale) ThrowOverflow();
    const Wide rounded = RoundDrop(value, drop);
    if (rounded.Fits96()) return Make(rounded, scale - drop, negative);
  }
}

// Digits come out lowest first and are reversed at the end. Zero gives an empty string, not "0".
std::string MagnitudeDigits(Wide value) {
  std::string digits;
  while (!value.IsZero()) digits.push_back(static_cast<char>('0' + value.DivideSmall(10)));
  return {digits.rbegin(), digits.rend()};
}

// The first `keep` digits, rounded with halves to even; a carry may add a leading digit.
std::string RoundDigitText(const std::string& digits, long long keep) {
  // Here the first digit lies at least two places below the last kept position, so the value is
  // under a tenth of a unit there and rounds to zero.
  if (keep < 0) return "0";
  const auto length = static_cast<size_t>(keep);
  std::string kept = digits.substr(0, length);
  if (length >= digits.size()) return kept;
  const char dropped = digits[length];
  const bool halfOrMore = dropped >= '5';
  const bool exactHalf = dropped == '5' && digits.find_first_not_of('0', length + 1) == std::string::npos;
  const bool odd = !kept.empty() && (kept.back() - '0') % 2 == 1;
  if (!halfOrMore || (exactHalf && !odd)) return kept.empty() ? "0" : kept;
  // Carries through trailing nines: "1996" kept to 3 goes from "199" to "200". When no digit is
  // left to raise, a "1" goes in front: "996" kept to 2 gives "100", and "6" kept to 0 gives "1".
  size_t at = kept.size();
  while (at > 0 && kept[at - 1] == '9') kept[--at] = '0';
  if (at == 0) {
    kept.insert(kept.begin(), '1');
  } else {
    ++kept[at - 1];
  }
  return kept;
}

bool DigitsFit(std::string_view digits) {
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return true;
  digits.remove_prefix(first);
  // Without leading zeros, texts of equal length sort in numeric order.
  return digits.size() < kMaxDigits.size() || (digits.size() == kMaxDigits.size() && digits <= kMaxDigits);
}

Wide WideFromDigits(std::string_view digits) {
  Wide value;
  for (char c : digits) {
    value.MultiplySmall(10);
    Wide digit;
    digit.w[0] = static_cast<uint64_t>(c - '0');
    value.Add(digit);
  }
  return value;
}

// The digits stand for 0.digits times 10^exponent: "314" with exponent 1 is 3.14 and has scale 2.
ParseStatus FromDigits(NumberDigits number, Decimal& result) {
  const size_t first = number.digits.find_first_not_of('0');
  long long scale = static_cast<long long>(number.digits.size()) - number.exponent;
  if (first == std::string::npos) {
    // Zero keeps its scale, clamped to 0 to 28, and loses its sign.
    result = Decimal(0u, 0u, 0u, false, static_cast<int>(std::clamp(scale, 0LL, static_cast<long long>(kMaxScale))));
    return ParseStatus::Ok;
  }
  std::string digits = number.digits.substr(first);
  if (scale < 0) {
    // Tested before the zeros are appended, so that a huge exponent cannot demand a huge string.
    // The first digit is nonzero, so more than 29 digits are surely out of range.
    if (static_cast<long long>(digits.size()) - scale > static_cast<long long>(kMaxDigits.size())) {
      return ParseStatus::Overflow;
    }
    digits.append(static_cast<size_t>(-scale), '0');
    scale = 0;
  }
  const auto length = static_cast<long long>(digits.size());
  long long drop = std::max({0LL, scale - kMaxScale, length - static_cast<long long>(kMaxDigits.size())});
  // Starts with the fewest digits to drop for 28 places and 29 digits, and drops more while the
  // value exceeds 96 bits. For 1e-30, one digit at scale 30, drop is 2 and the kept count -1,
  // which gives zero at scale 28.
  for (;; ++drop) {
    if (drop > scale) return ParseStatus::Overflow;
    const std::string kept = RoundDigitText(digits, length - drop);
    if (DigitsFit(kept)) {
      result = Make(WideFromDigits(kept), static_cast<int>(scale - drop), number.negative);
      return ParseStatus::Ok;
    }
  }
}

template <class F>
Decimal FromBinary(F value, int significant) {
  if (!std::isfinite(value)) ThrowOverflow();
  Decimal result;
  NumberDigits digits = significant == 7 ? FloatDigits(static_cast<float>(value), 7) : DoubleDigits(value, 15);
  RoundDigits(digits, static_cast<int>(digits.digits.size()));  // drops trailing zeros: 0.1f gives 0.1
  if (FromDigits(std::move(digits), result) != ParseStatus::Ok) ThrowOverflow();
  return result;
}

// Goes through text because from_chars yields the nearest binary value in one rounding. Its status
// needs no check: nonzero magnitudes run from 1e-28 to about 7.9e28, within the range of float.
template <class F>
F ToBinary(const Decimal& value) {
  const std::string text = value.ToString();
  F result = 0;
  std::from_chars(text.data(), text.data() + text.size(), result, std::chars_format::fixed);
  return result;
}

struct Parts {
  Wide magnitude;
  int scale;
  bool negative;
};

Parts Split(const Decimal& value) { return {Wide::From(value), value.Scale(), value.IsNegative()}; }

// Both magnitudes brought to the larger scale.
int Align(Parts& a, Parts& b) {
  // 10^28 is below 2^94, so a scaled 96-bit magnitude stays below 2^190 and leaves room for a sum.
  // 1.5 and 2.25 become 150 and 225 at scale 2.
  const int scale = std::max(a.scale, b.scale);
  a.magnitude.MultiplyPow10(scale - a.scale);
  b.magnitude.MultiplyPow10(scale - b.scale);
  return scale;
}

}  // namespace

Decimal::Decimal(float value) : Decimal(FromBinary(value, 7)) {}
Decimal::Decimal(double value) : Decimal(FromBinary(value, 15)) {}

Decimal::Decimal(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale) : lo_(lo), mid_(mid), hi_(hi) {
  if (scale < 0 || scale > kMaxScale) {
    throw ArgumentOutOfRangeError("Decimal's scale value must be between 0 and 28, inclusive.", "scale");
  }
  // Must follow the setting of lo_, mid_ and hi_, which IsZero reads.
  flags_ = static_cast<uint32_t>(scale) << 16 | (negative && !IsZero() ? kSignBit : 0);
}

Decimal Decimal::FromBits(const std::array<uint32_t, 4>& bits) {
  const uint32_t flags = bits[3];
  const int scale = static_cast<int>((flags >> 16) & 0xFF);
  if ((flags & ~(kSignBit | 0x00FF0000u)) != 0 || scale > kMaxScale) {
    throw ArgumentError("The flags word of a decimal holds only a scale of 0 to 28 and the sign.", "bits");
  }
  return Decimal(bits[0], bits[1], bits[2], (flags & kSignBit) != 0, scale);
}

Decimal Decimal::MaxValue() { return Decimal(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, false, 0); }
Decimal Decimal::MinValue() { return Decimal(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, true, 0); }

void Decimal::SetInteger(uint64_t magnitude, bool negative) {
  lo_ = static_cast<uint32_t>(magnitude);
  mid_ = static_cast<uint32_t>(magnitude >> 32);
  hi_ = 0;
  flags_ = negative && magnitude != 0 ? kSignBit : 0;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text, NumberStyles styles, const NumberFormat& numbers) {
  NumberDigits digits;
  Decimal result;
  if (ScanNumber(text, styles, numbers, digits) != ParseStatus::Ok) return std::nullopt;
  if (FromDigits(std::move(digits), result) != ParseStatus::Ok) return std::nullopt;
  return result;
}

Decimal Decimal::Parse(std::string_view text, NumberStyles styles, const NumberFormat& numbers) {
  NumberDigits digits;
  Decimal result;
  if (ScanNumber(text, styles, numbers, digits) != ParseStatus::Ok) {
    throw FormatError("Input string was not in a correct format.");
  }
  if (FromDigits(std::move(digits), result) != ParseStatus::Ok) ThrowOverflow();
  return result;
}

std::string Decimal::ToString() const { return ToString({}, NumberFormat::Invariant()); }

std::string Decimal::ToString(std::string_view format, const NumberFormat& numbers) const {
  NumberDigits digits;
  digits.negative = IsNegative();
  digits.digits = MagnitudeDigits(Wide::From(*this));
  // 1.50 is "150" with exponent 1, and 0.001 is "1" with exponent -2.
  digits.exponent = static_cast<int>(digits.digits.size()) - Scale();
  return FormatDigits(std::move(digits), NumberKind::Decimal, format, numbers);
}

int64_t Decimal::ToInt64() const {
  const Wide whole = Wide::From(Truncate());
  const uint64_t limit = uint64_t{1} << 63;
  // The negative side reaches one further, to 2^63. Negating in unsigned arithmetic below turns
  // that magnitude into the smallest int64_t without signed overflow.
  if (whole.w[1] != 0 || whole.w[0] > (IsNegative() ? limit : limit - 1)) ThrowOverflow();
  return IsNegative() ? static_cast<int64_t>(0 - whole.w[0]) : static_cast<int64_t>(whole.w[0]);
}

uint64_t Decimal::ToUInt64() const {
  const Wide whole = Wide::From(Truncate());
  // The sign counts only after truncation: -0.5 gives 0, while -1 overflows.
  if (whole.w[1] != 0 || (IsNegative() && !whole.IsZero())) ThrowOverflow();
  return whole.w[0];
}

int32_t Decimal::ToInt32() const {
  const int64_t value = ToInt64();
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) ThrowOverflow();
  return static_cast<int32_t>(value);
}

double Decimal::ToDouble() const { return ToBinary<double>(*this); }
float Decimal::ToFloat() const { return ToBinary<float>(*this); }

Decimal Decimal::Round(int decimals) const {
  if (decimals < 0 || decimals > kMaxScale) {
    throw ArgumentOutOfRangeError("Decimal can only round to between 0 and 28 digits of precision.", "decimals");
  }
  if (Scale() <= decimals) return *this;
  // At least one digit is dropped here, so rounding up cannot leave 96 bits. 2.5 gives 2 and 3.5
  // gives 4.
  return Make(RoundDrop(Wide::From(*this), Scale() - decimals), decimals, IsNegative());
}

Decimal Decimal::Truncate() const {
  Wide magnitude = Wide::From(*this);
  // Remainders are discarded, so nothing is rounded: -1.9 gives -1, and -0.5 gives a zero without
  // a sign.
  for (int i = 0; i < Scale(); ++i) magnitude.DivideSmall(10);
  return Make(magnitude, 0, IsNegative());
}

Decimal Decimal::operator-() const {
  Decimal result = *this;
  // Flipping the bit of a zero would break the rule that zero has no sign.
  if (!IsZero()) result.flags_ ^= kSignBit;
  return result;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  Parts x = Split(a);
  Parts y = Split(b);
  const int scale = Align(x, y);
  if (x.negative == y.negative) {
    x.magnitude.Add(y.magnitude);
    return Reduce(x.magnitude, scale, x.negative);
  }
  // With unlike signs the smaller magnitude is taken from the larger, whose sign wins, as Subtract
  // cannot go below zero. 1.5 + -2.25 leaves 225 - 150 = 75 at scale 2, so -0.75.
  if (CompareWide(x.magnitude, y.magnitude) >= 0) {
    x.magnitude.Subtract(y.magnitude);
    return Reduce(x.magnitude, scale, x.negative);
  }
  y.magnitude.Subtract(x.magnitude);
  return Reduce(y.magnitude, scale, y.negative);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }

Decimal operator*(const Decimal& a, const Decimal& b) {
  const Parts x = Split(a);
  const Parts y = Split(b);
  // The summed scale can reach 56, which Reduce brings back to 28 or less. 1.5 * 0.25 is 15 * 25 =
  // 375 at scale 3.
  return Reduce(Multiply(x.magnitude, y.magnitude), x.scale + y.scale, x.negative != y.negative);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (b.IsZero()) throw DivideByZeroError("Attempted to divide by zero.");
  Parts x = Split(a);
  const Parts y = Split(b);
  const bool negative = x.negative != y.negative;
  int scale = x.scale - y.scale;
  if (scale < 0) {
    // The divisor has more places, so the dividend is scaled up to make the result's scale 0: 1 /
    // 0.25 becomes 100 / 25.
    x.magnitude.MultiplyPow10(-scale);
    scale = 0;
  }
  Wide quotient;
  Wide remainder;
  DivideWide(x.magnitude, y.magnitude, quotient, remainder);
  // Only a scaled-up dividend can give so large a quotient, and then the scale is 0 with no places
  // to give up.
  if (!quotient.Fits96()) ThrowOverflow();
  // One more place at a time, for as long as the quotient is inexact and fits.
  while (!remainder.IsZero() && scale < kMaxScale) {
    // Works on copies, so that a digit that does not fit leaves quotient and remainder intact for
    // the rounding below. 1 / 8 starts at 0 remainder 1 and appends 1, 2 and 5, ending as 125 at
    // scale 3.
    Wide next = quotient;
    next.MultiplySmall(10);
    Wide rest = remainder;
    rest.MultiplySmall(10);
    uint64_t digit = 0;
    // Runs at most nine times, since the remainder was below the divisor before it was multiplied
    // by 10.
    while (CompareWide(rest, y.magnitude) >= 0) {
      rest.Subtract(y.magnitude);
      ++digit;
    }
    Wide add;
    add.w[0] = digit;
    next.Add(add);
    if (!next.Fits96()) break;
    quotient = next;
    remainder = rest;
    ++scale;
  }
  if (!remainder.IsZero()) {
    // Comparing twice the remainder with the divisor tells which half it lies in. 2 / 3 stops at a
    // final 6 with remainder 2, and 4 > 3 makes it 7.
    Wide twice = remainder;
    twice.MultiplySmall(2);
    const int half = CompareWide(twice, y.magnitude);
    if (half > 0 || (half == 0 && quotient.IsOdd())) quotient.AddOne();
    if (!quotient.Fits96()) {
      // The carry reached 2^96: give up one more place.
      if (scale == 0) ThrowOverflow();
      quotient = RoundDrop(quotient, 1);
      --scale;
    }
  }
  return Make(quotient, scale, negative);
}

Decimal operator%(const Decimal& a, const Decimal& b) {
  if (b.IsZero()) throw DivideByZeroError("Attempted to divide by zero.");
  Parts x = Split(a);
  Parts y = Split(b);
  // At one scale the integer remainder is the answer: -7.5 % 2 takes 75 mod 20 = 15 at scale 1, so
  // -1.5.
  const int scale = Align(x, y);
  Wide quotient;
  Wide remainder;
  DivideWide(x.magnitude, y.magnitude, quotient, remainder);
  return Make(remainder, scale, x.negative);  // below both aligned operands, one of which fits 96 bits
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
  const int signA = a.IsZero() ? 0 : a.IsNegative() ? -1 : 1;
  const int signB = b.IsZero() ? 0 : b.IsNegative() ? -1 : 1;
  // Unlike signs settle the order without scaling, and two zeros are equal at any scale.
  if (signA != signB || signA == 0) return signA < signB ? -1 : signA > signB ? 1 : 0;
  Parts x = Split(a);
  Parts y = Split(b);
  Align(x, y);
  // Among negatives the larger magnitude is the smaller value, hence the factor.
  return CompareWide(x.magnitude, y.magnitude) * signA;
}

size_t Decimal::Hash() const {
  Wide magnitude = Wide::From(*this);
  int scale = Scale();
  // Strips trailing zeros so that equal values hash alike: 150 at scale 2 becomes 15 at scale 1,
  // the form of 1.5.
  while (scale > 0) {
    Wide reduced = magnitude;
    if (reduced.DivideSmall(10) != 0) break;
    magnitude = reduced;
    --scale;
  }
  const std::hash<uint64_t> hash;
  size_t seed = hash(magnitude.w[0]);
  // The upper half of w[1] is free in a 96-bit magnitude, so the scale goes there.
  seed ^= hash(magnitude.w[1] ^ (uint64_t{static_cast<uint32_t>(scale)} << 32) ^ (IsNegative() ? 1u : 0u)) +
          0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2);
  return seed;
}

}  // namespace Core
