/*
 * Reads numbers and Booleans from text. ScanNumber turns decimal text into digits and an exponent
 * as far as the styles allow; ParseBinary makes a float or double of them and ParseIntegerBits an
 * integer of a given width, while hexadecimal text goes to ParseHex and skips the scan. Failures
 * travel up as a ParseStatus: the Try functions turn it into an empty optional, ParseFloat and
 * ParseDouble into an exception. Booleans take a path of their own with a wider notion of white
 * space.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/errors.h"
#include "core/text/number_digits.h"
#include "core/text/number_text.h"

namespace Core {

namespace {

constexpr int kExponentLimit = 1'000'000'000;  // far beyond any type's range, far from int overflow

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool Allows(NumberStyles styles, NumberStyles part) { return HasAny(styles & part); }

// Moves `at` only on a match. An empty word must not match: an empty group separator would
// otherwise keep the digit loop of ScanNumber running without moving on.
bool Match(std::string_view text, size_t& at, std::string_view word) {
  if (word.empty() || !text.substr(at).starts_with(word)) return false;
  at += word.size();
  return true;
}

std::string_view TrimWhite(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes neither sign nor prefix and leaves `value` alone on failure. The result is the plain bit
// pattern: "FF" at 8 bits gives 255, with no sign applied.
ParseStatus ParseHex(std::string_view text, NumberStyles styles, int bits, uint64_t& value) {
  if (Allows(styles, NumberStyles::LeadingWhite)) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  }
  if (Allows(styles, NumberStyles::TrailingWhite)) {
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  }
  if (text.empty()) return ParseStatus::Format;
  uint64_t result = 0;
  int used = 0;  // significant hexadecimal digits
  for (char c : text) {
    const int digit = HexValue(c);
    if (digit < 0) return ParseStatus::Format;
    // Leading zeros do not count towards the width, so "00FF" fits 8 bits while "1FF" needs 12 and
    // overflows.
    if (used == 0 && digit == 0) continue;
    if (++used * 4 > bits) return ParseStatus::Overflow;
    result = result << 4 | static_cast<uint64_t>(digit);
  }
  value = result;
  return ParseStatus::Ok;
}

// The code point at `at` of UTF-8 text, and its length; malformed bytes count as one unit that is no white space.
char32_t CodePointAt(std::string_view text, size_t at, size_t& length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || at + length > text.size()) {
    length = 1;
    return lead < 0x80 ? lead : 0xFFFD;
  }
  // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four.
  char32_t codePoint = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) codePoint = codePoint << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return codePoint;
}

bool IsUnicodeWhite(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view TrimUnicodeWhite(std::string_view text) {
  size_t length = 0;
  while (!text.empty() && IsUnicodeWhite(CodePointAt(text, 0, length))) text.remove_prefix(length);
  while (!text.empty()) {
    // To find the last character, this walks back over at most three continuation bytes to a
    // possible lead byte. The decoded length must then reach exactly to the end; otherwise the
    // tail is malformed and trimming stops.
    size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && text.size() - start < 4) --start;
    if (!IsUnicodeWhite(CodePointAt(text, start, length)) || start + length != text.size()) break;
    text.remove_suffix(length);
  }
  return text;
}

// Folds ASCII letters of `text` alone, so `lower` has to be given in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lower[i]) return false;
  }
  return true;
}

// Scans the digits, rewrites them as culture-neutral scientific text and leaves the rounding to
// std::from_chars. `value` is set only when the result is Ok.
template <class F>
ParseStatus ParseBinary(std::string_view text, NumberStyles styles, const NumberFormat& numbers, F& value) {
  NumberDigits number;
  const ParseStatus status = ScanNumber(text, styles, numbers, number);
  if (status != ParseStatus::Ok) {
    // The special words are tried once the scan has failed, with exact case and with white space
    // trimmed whatever the styles say.
    const std::string_view word = TrimWhite(text);
    if (word == numbers.nanSymbol) {
      value = std::numeric_limits<F>::quiet_NaN();
    } else if (word == numbers.positiveInfinitySymbol) {
      value = std::numeric_limits<F>::infinity();
    } else if (word == numbers.negativeInfinitySymbol) {
      value = -std::numeric_limits<F>::infinity();
    } else {
      return status;
    }
    return ParseStatus::Ok;
  }
  const size_t first = number.digits.find_first_not_of('0');
  F magnitude = 0;
  if (first != std::string::npos) {
    // "0012.5" arrives as digits "00125" with exponent 4; without the two zeros that is "125" with
    // exponent 2. Read as a whole number, 125 needs the exponent 2 - 3, so the text becomes
    // "125e-1". The size is reduced by one because the 'e' has already been added.
    const int exponent = number.exponent - static_cast<int>(first);  // of 0.d1d2... after the leading zeros
    std::string scientific = number.digits.substr(first);
    scientific += 'e';
    scientific += std::to_string(static_cast<long long>(exponent) - static_cast<long long>(scientific.size() - 1));
    const auto read = std::from_chars(scientific.data(), scientific.data() + scientific.size(), magnitude,
                                      std::chars_format::scientific);
    if (read.ec == std::errc::result_out_of_range) {
      // The same error code reports too large and too small, so the exponent tells them apart:
      // above 0 the value is at least 1 and can only be too large.
      if (exponent > 0) return ParseStatus::Overflow;
      magnitude = 0;  // too small to hold: reads as zero
    } else if (read.ec != std::errc() || std::isinf(magnitude)) {
      return ParseStatus::Overflow;
    }
  }
  // Negating after the read keeps the sign of zero, so "-0" gives negative zero.
  value = number.negative ? -magnitude : magnitude;
  return ParseStatus::Ok;
}

// Any status other than Overflow is reported as a format error.
[[noreturn]] void ThrowParseError(ParseStatus status, const std::string& typeName) {
  if (status == ParseStatus::Overflow) {
    throw OverflowError("Value was either too large or too small for " + typeName + ".");
  }
  throw FormatError("Input string was not in a correct format.");
}

}  // namespace

ParseStatus ScanNumber(std::string_view text, NumberStyles styles, const NumberFormat& numbers, NumberDigits& number) {
  number = {};
  size_t at = 0;
  bool signSeen = false;
  bool parentheses = false;
  bool currency = false;
  // White space is accepted up to the sign, so "- 5" fails. An opening parenthesis takes the place
  // of the sign, which rules out "(-5)". The currency symbol may stand before or after the sign,
  // once in the whole text.
  while (at < text.size()) {
    if (Allows(styles, NumberStyles::LeadingWhite) && !signSeen && IsWhite(text[at])) {
      ++at;
    } else if (Allows(styles, NumberStyles::LeadingSign) && !signSeen && Match(text, at, numbers.negativeSign)) {
      signSeen = number.negative = true;
    } else if (Allows(styles, NumberStyles::LeadingSign) && !signSeen && Match(text, at, numbers.positiveSign)) {
      signSeen = true;
    } else if (Allows(styles, NumberStyles::Parentheses) && !signSeen && text[at] == '(') {
      ++at;
      signSeen = parentheses = number.negative = true;
    } else if (Allows(styles, NumberStyles::Currency) && !currency && Match(text, at, numbers.currencySymbol)) {
      currency = true;
    } else {
      break;
    }
  }

  bool digitsSeen = false;
  bool point = false;
  long long integerDigits = 0;
  // Group separators are dropped wherever they follow a digit before the point, without checking
  // the group sizes: "1,2,34" reads as 1234. The integer digits counted here become the exponent,
  // so "12.50" gives "1250" with exponent 2.
  while (at < text.size()) {
    if (IsDigit(text[at])) {
      number.digits.push_back(text[at++]);
      if (!point) ++integerDigits;
      digitsSeen = true;
    } else if (Allows(styles, NumberStyles::DecimalPoint) && !point && Match(text, at, numbers.decimalSeparator)) {
      point = true;
    } else if (Allows(styles, NumberStyles::Thousands) && digitsSeen && !point &&
               Match(text, at, numbers.groupSeparator)) {
    } else {
      break;
    }
  }
  if (!digitsSeen) return ParseStatus::Format;

  long long exponent = 0;
  if (Allows(styles, NumberStyles::Exponent) && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    // Reads ahead with a position of its own: if no digit follows, `at` stays on the 'e' and the
    // check for leftover text at the end rejects "1e".
    size_t next = at + 1;
    const bool negative = Match(text, next, numbers.negativeSign);
    if (!negative) Match(text, next, numbers.positiveSign);
    if (next < text.size() && IsDigit(text[next])) {
      while (next < text.size() && IsDigit(text[next])) {
        // The cap is applied after each digit, so an exponent of any length cannot overflow.
        exponent = std::min<long long>(exponent * 10 + (text[next++] - '0'), kExponentLimit);
      }
      if (negative) exponent = -exponent;
      at = next;
    }
  }
  // Clamped once more because the digit count has been added; the result must fit an int.
  number.exponent = static_cast<int>(std::clamp<long long>(integerDigits + exponent, -kExponentLimit, kExponentLimit));

  // `signSeen` carries over from the front, so "-5-" is rejected, and a closing parenthesis counts
  // only if one was opened.
  while (at < text.size()) {
    if (Allows(styles, NumberStyles::TrailingWhite) && IsWhite(text[at])) {
      ++at;
    } else if (Allows(styles, NumberStyles::TrailingSign) && !signSeen && Match(text, at, numbers.negativeSign)) {
      signSeen = number.negative = true;
    } else if (Allows(styles, NumberStyles::TrailingSign) && !signSeen && Match(text, at, numbers.positiveSign)) {
      signSeen = true;
    } else if (parentheses && text[at] == ')') {
      ++at;
      parentheses = false;
    } else if (Allows(styles, NumberStyles::Currency) && !currency && Match(text, at, numbers.currencySymbol)) {
      currency = true;
    } else {
      break;
    }
  }
  // An unclosed parenthesis or text that nothing has consumed fails the whole read.
  if (parentheses || at != text.size()) return ParseStatus::Format;
  return ParseStatus::Ok;
}

ParseStatus ParseIntegerBits(std::string_view text, NumberStyles styles, const NumberFormat& numbers, bool isSigned,
                             int bits, uint64_t& value) {
  // The hexadecimal path does not look at `isSigned`; only the width limits it.
  if (Allows(styles, NumberStyles::Hex)) return ParseHex(text, styles, bits, value);
  NumberDigits number;
  if (const ParseStatus status = ScanNumber(text, styles, numbers, number); status != ParseStatus::Ok) return status;
  const size_t first = number.digits.find_first_not_of('0');
  uint64_t magnitude = 0;
  if (first != std::string::npos) {
    // Counted from the first nonzero digit. "1.50e1" has digits "150" and 2 integer digits, so
    // only a zero lies behind the point and it reads as 15; "1.5" leaves a 5 there and fails. For
    // 0.001 the count is negative, and the search starts at the first digit.
    const long long integerDigits = number.exponent - static_cast<long long>(first);
    const std::string_view digits = std::string_view(number.digits).substr(first);
    if (integerDigits < static_cast<long long>(digits.size()) &&
        digits.find_first_not_of('0', static_cast<size_t>(std::max(integerDigits, 0LL))) != std::string_view::npos) {
      return ParseStatus::Format;  // a fraction that is not zero
    }
    // The first digit is not zero, so more than 20 cannot fit 64 bits. This also bounds the loop
    // below for text such as "1e1000000".
    if (integerDigits > 20) return ParseStatus::Overflow;
    for (long long i = 0; i < integerDigits; ++i) {
      // Places behind the written digits are zeros: "12e3" gives 12000.
      const uint64_t digit = static_cast<size_t>(i) < digits.size() ? static_cast<uint64_t>(digits[i] - '0') : 0;
      // Tested before the multiplication, since unsigned arithmetic would wrap around silently.
      if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return ParseStatus::Overflow;
      magnitude = magnitude * 10 + digit;
    }
  }
  if (isSigned) {
    // The negative side reaches one further: at 8 bits the limit is 128, so "-128" fits and "128"
    // overflows.
    const uint64_t limit = uint64_t{1} << (bits - 1);
    if (magnitude > (number.negative ? limit : limit - 1)) return ParseStatus::Overflow;
    // Unsigned subtraction gives the two's complement over all 64 bits, whatever `bits` is: -1
    // sets every one of them.
    value = number.negative ? 0 - magnitude : magnitude;
  } else {
    // Shifting a 64-bit value by 64 is undefined, so the full width is handled apart.
    const uint64_t max = bits >= 64 ? std::numeric_limits<uint64_t>::max() : (uint64_t{1} << bits) - 1;
    // "-0" is accepted for unsigned types; any other negative number is an overflow.
    if (magnitude > max || (number.negative && magnitude != 0)) return ParseStatus::Overflow;
    value = magnitude;
  }
  return ParseStatus::Ok;
}

// Builds the type name for the message from sign and width, such as "UInt16".
void ThrowIntegerParseError(ParseStatus status, bool isSigned, int bits) {
  ThrowParseError(status, std::string(isSigned ? "Int" : "UInt") + std::to_string(bits));
}

// Malformed text and overflow both come back as an empty optional; a caller that needs the reason
// uses ParseFloat.
std::optional<float> TryParseFloat(std::string_view text, NumberStyles styles, const NumberFormat& numbers) {
  float value = 0;
  if (ParseBinary(text, styles, numbers, value) != ParseStatus::Ok) return std::nullopt;
  return value;
}

std::optional<double> TryParseDouble(std::string_view text, NumberStyles styles, const NumberFormat& numbers) {
  double value = 0;
  if (ParseBinary(text, styles, numbers, value) != ParseStatus::Ok) return std::nullopt;
  return value;
}

float ParseFloat(std::string_view text, NumberStyles styles, const NumberFormat& numbers) {
  float value = 0;
  if (const ParseStatus status = ParseBinary(text, styles, numbers, value); status != ParseStatus::Ok) {
    ThrowParseError(status, "Float");
  }
  return value;
}

double ParseDouble(std::string_view text, NumberStyles styles, const NumberFormat& numbers) {
  double value = 0;
  if (const ParseStatus status = ParseBinary(text, styles, numbers, value); status != ParseStatus::Ok) {
    ThrowParseError(status, "Double");
  }
  return value;
}

// Accepts "true" and "false" in any ASCII case, surrounded by Unicode white space; numbers such as
// "1" are not Booleans here.
std::optional<bool> TryParseBool(std::string_view text) {
  const std::string_view word = TrimUnicodeWhite(text);
  if (EqualsIgnoringCase(word, "true")) return true;
  if (EqualsIgnoringCase(word, "false")) return false;
  return std::nullopt;
}

bool ParseBool(std::string_view text) {
  if (const std::optional<bool> value = TryParseBool(text)) return *value;
  throw FormatError("String was not recognized as a valid Boolean.");
}

}  // namespace Core
