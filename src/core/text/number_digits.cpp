/*
 * Extracts the decimal digits of integers and floats and lays digits out as text, by a standard
 * format letter or a custom pattern. FormatDigits asks ParseStandardFormat which of the two it has
 * and hands the number to FormatStandard or FormatCustom. The usual path there drops leading
 * zeros, rounds with RoundDigits and then writes the text; a decimal in "G" or "R" without a
 * positive precision keeps its digits as they came. The order matters: rounding counts places from
 * the first nonzero digit and leaves empty digits when nothing remains, which then decides sign
 * and section.
 */
#include "core/text/number_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "core/errors.h"

namespace Core {

namespace {

// Longer than one byte in UTF-8, so the pattern scans compare a prefix at its first byte and then
// skip the remaining bytes.
constexpr std::string_view kPerMille = "\u2030";

[[noreturn]] void ThrowBadSpecifier() { throw FormatError("Format specifier was invalid."); }

// Lets std::to_chars write scientific text and splits it at the 'e', so the value must be finite.
// Zero returns early with empty digits but keeps its sign bit, so -0.0 is still marked negative.
template <class F>
NumberDigits BinaryDigits(F value, int significant) {
  NumberDigits number;
  number.negative = std::signbit(value);
  if (value == 0) return number;
  // The 40 spare characters hold the point and the exponent, and the whole shortest form when
  // `significant` is 0, which for a double has at most 17 digits.
  std::string text(static_cast<size_t>(std::max(significant, 0)) + 40, '\0');
  char* const begin = text.data();
  char* const end = begin + text.size();
  // The precision of scientific text counts the digits behind the point, hence one less than
  // `significant`.
  const std::to_chars_result written =
      significant > 0 ? std::to_chars(begin, end, std::fabs(value), std::chars_format::scientific, significant - 1)
                      : std::to_chars(begin, end, std::fabs(value), std::chars_format::scientific);
  const std::string_view scientific(begin, static_cast<size_t>(written.ptr - begin));
  const size_t e = scientific.find('e');
  for (char c : scientific.substr(0, e)) {
    if (c != '.') number.digits.push_back(c);
  }
  int exponent = 0;
  const std::string_view power = scientific.substr(e + 1);
  // std::from_chars accepts a minus but no plus, so the plus that std::to_chars writes has to be
  // stepped over.
  std::from_chars(power.data() + (power[0] == '+' ? 1 : 0), power.data() + power.size(), exponent);
  // Scientific text has one digit before the point, this form has none: 1.5e+03 becomes digits
  // "15" with exponent 4.
  number.exponent = exponent + 1;
  return number;
}

// Each zero removed from the front lowers the exponent by one, so the value stays the same: "0012"
// with exponent 2 becomes "12" with exponent 0, both 0.12. Digits that are all zeros become the
// empty form of zero.
void StripLeadingZeros(NumberDigits& number) {
  const size_t first = number.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    number.digits.clear();
    number.exponent = 0;
    return;
  }
  number.digits.erase(0, first);
  number.exponent -= static_cast<int>(first);
}

// Looks at the first dropped digit, and on a '5' at everything behind it: keeping one digit, "251"
// goes up, "25" stays at 2 and "35" goes to 4. With `keep` 0 an exact half drops to zero, which
// counts as even. A negative `keep` means the number is below a tenth of the last kept place, so
// it cannot round up.
bool ShouldRoundUp(const std::string& digits, int keep) {
  if (keep < 0 || static_cast<size_t>(keep) >= digits.size()) return false;
  const char dropped = digits[static_cast<size_t>(keep)];
  if (dropped != '5') return dropped > '5';
  if (digits.find_first_not_of('0', static_cast<size_t>(keep) + 1) != std::string::npos) return true;
  return keep > 0 && (digits[static_cast<size_t>(keep) - 1] - '0') % 2 == 1;  // an exact half goes to even
}

// The integer digits of a number without leading zeros ("0" when it has none) and `decimals` fraction digits.
std::string IntegerPart(const NumberDigits& number) {
  // Digits that run out before the point are filled with zeros: "12" with exponent 4 gives "1200".
  if (number.exponent <= 0) return "0";
  std::string part = number.digits.substr(0, static_cast<size_t>(number.exponent));
  part.resize(static_cast<size_t>(number.exponent), '0');
  return part;
}

std::string FractionPart(const NumberDigits& number, int decimals) {
  std::string part;
  part.reserve(static_cast<size_t>(std::max(decimals, 0)));
  for (int i = 0; i < decimals; ++i) {
    // A negative index is a zero between the point and the first digit: "5" with exponent -2 and
    // four decimals gives "0050". An index past the end is a trailing zero that rounding dropped.
    const int index = number.exponent + i;
    part.push_back(index >= 0 && static_cast<size_t>(index) < number.digits.size()
                       ? number.digits[static_cast<size_t>(index)]
                       : '0');
  }
  return part;
}

// Separator positions, counted in digits from the decimal point leftwards, for a run of `count` integer digits.
std::vector<int> GroupPositions(int count, const NumberFormat& numbers) {
  // The strict comparison below keeps a separator from standing in front of the first digit. With
  // sizes {3, 2} and 8 digits the result is 3, 5, 7, as in 1,23,45,678. The positions ascend,
  // which FormatCustom relies on when it walks them from the back.
  std::vector<int> positions;
  if (numbers.groupSeparator.empty() || numbers.groupSizes.empty()) return positions;
  size_t index = 0;
  int size = numbers.groupSizes[0];
  int total = 0;
  while (size > 0 && total + size < count) {
    total += size;
    positions.push_back(total);
    if (index + 1 < numbers.groupSizes.size()) size = numbers.groupSizes[++index];
  }
  return positions;
}

void AppendGrouped(std::string& out, std::string_view digits, const NumberFormat& numbers) {
  const std::vector<int> positions = GroupPositions(static_cast<int>(digits.size()), numbers);
  for (size_t i = 0; i < digits.size(); ++i) {
    out.push_back(digits[i]);
    // Positions count from the right, so the digits still to come are compared: in "1234567" six
    // are left after the '1', and 6 is a position.
    const int left = static_cast<int>(digits.size() - i - 1);
    if (left > 0 && std::find(positions.begin(), positions.end(), left) != positions.end()) {
      out += numbers.groupSeparator;
    }
  }
}

// Pads the exponent with zeros to `minDigits` but does not cut a longer one: exponent 5 with three
// digits and `showPlus` gives "E+005".
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool showPlus,
                    const NumberFormat& numbers) {
  out.push_back(letter);
  if (exponent < 0) {
    out += numbers.negativeSign;
  } else if (showPlus) {
    out += numbers.positiveSign;
  }
  char buffer[16];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::abs(exponent));
  const auto length = static_cast<int>(written.ptr - buffer);
  out.append(static_cast<size_t>(std::max(minDigits - length, 0)), '0');
  out.append(buffer, written.ptr);
}

// Fills a layout such as "-n %" or "($n)".
std::string ApplyPattern(std::string_view pattern, std::string_view digits, const NumberFormat& numbers) {
  // One pass over the pattern: inserted text is not scanned again, so an 'n' or '-' inside a
  // symbol stays as it is.
  std::string out;
  for (char c : pattern) {
    switch (c) {
      case 'n': out += digits; break;
      case '-': out += numbers.negativeSign; break;
      case '%': out += numbers.percentSymbol; break;
      case '$': out += numbers.currencySymbol; break;
      default: out.push_back(c);
    }
  }
  return out;
}

// Writes no sign; the caller places it. The number must already be rounded to `decimals`, because
// FractionPart cuts digits off without rounding.
std::string FixedText(const NumberDigits& number, int decimals, bool grouped, const NumberFormat& numbers) {
  std::string out;
  const std::string integer = IntegerPart(number);
  if (grouped) {
    AppendGrouped(out, integer, numbers);
  } else {
    out += integer;
  }
  if (decimals > 0) out.append(numbers.decimalSeparator).append(FractionPart(number, decimals));
  return out;
}

// Must run after rounding: a negative number that was rounded to nothing has empty digits and gets
// no sign.
std::string SignIfNegative(const NumberDigits& number, const NumberFormat& numbers) {
  return number.negative && !number.digits.empty() ? numbers.negativeSign : std::string();
}

// The general layout of digits already rounded to at most `precision` significant digits.
std::string GeneralText(const NumberDigits& number, int precision, char exponentLetter, const NumberFormat& numbers) {
  if (number.digits.empty()) return "0";
  std::string out = SignIfNegative(number, numbers);
  const int length = static_cast<int>(number.digits.size());
  // An exponent of -3 is still written out, so 0.0001 stays as it is while 0.00001 becomes 1E-05.
  // At the upper end, 1e15 has exponent 16 and turns scientific at precision 15.
  if (number.exponent > precision || number.exponent < -3) {
    out.push_back(number.digits[0]);
    if (length > 1) out.append(numbers.decimalSeparator).append(number.digits, 1);
    AppendExponent(out, number.exponent - 1, exponentLetter, 2, true, numbers);
    return out;
  }
  out += IntegerPart(number);
  // The difference also covers the zeros behind the point: "1" with exponent -3 needs 4 decimals,
  // "0001".
  if (length > number.exponent) {
    out.append(numbers.decimalSeparator).append(FractionPart(number, length - number.exponent));
  }
  return out;
}

// For "R" the result does not round anything; it sets where GeneralText turns to scientific form.
// The 20 for integers is the length of the largest uint64_t, so such a value is printed in full.
int DefaultPrecision(NumberKind kind) {
  switch (kind) {
    case NumberKind::Float: return 7;
    case NumberKind::Double: return 15;
    case NumberKind::Decimal: return 29;
    case NumberKind::Integer: break;
  }
  return 20;
}

std::string FormatStandard(NumberDigits number, NumberKind kind, StandardFormat standard, const NumberFormat& numbers) {
  // Clearing this bit upper-cases an ASCII letter, which ParseStandardFormat has made sure of.
  // `standard.letter` keeps the case as written, and the exponent letter follows it.
  const char letter = static_cast<char>(standard.letter & ~0x20);  // upper case
  const int precision = standard.precision;
  switch (letter) {
    case 'G':
    case 'R': {
      if (kind == NumberKind::Decimal && precision <= 0) {
        // A decimal keeps its scale: every digit it carries, trailing zeros included.
        const bool zero = number.digits.find_first_not_of('0') == std::string::npos;
        std::string out = number.negative && !zero ? numbers.negativeSign : std::string();
        out += IntegerPart(number);
        const int fraction = static_cast<int>(number.digits.size()) - number.exponent;
        if (fraction > 0) out.append(numbers.decimalSeparator).append(FractionPart(number, fraction));
        return out;
      }
      StripLeadingZeros(number);
      const int digits = letter == 'R' || precision <= 0 ? DefaultPrecision(kind) : precision;
      // "R" digits are already the shortest that read back; rounding them again would lose that.
      RoundDigits(number, letter == 'R' ? static_cast<int>(number.digits.size()) : digits);
      return GeneralText(number, digits, letter == standard.letter ? 'E' : 'e', numbers);
    }
    case 'F':
    case 'N': {
      StripLeadingZeros(number);
      const int decimals = precision >= 0 ? precision : numbers.numberDecimalDigits;
      // The integer digits plus the decimals are the digits to keep: 12.345 with two decimals
      // keeps 2 + 2 and gives 12.34, the half going to even. For 0.004 with one decimal the count
      // is -1 and the number becomes zero.
      RoundDigits(number, number.exponent + decimals);
      const std::string text = FixedText(number, decimals, letter == 'N', numbers);
      // Tested after rounding, so -0.001 with two decimals prints "0.00". "N" places the sign by
      // its layout, "F" puts it in front.
      if (number.digits.empty() || !number.negative) return text;
      return letter == 'N' ? ApplyPattern(numbers.numberNegativePattern, text, numbers) : numbers.negativeSign + text;
    }
    case 'E': {
      StripLeadingZeros(number);
      const int decimals = precision >= 0 ? precision : 6;
      // One digit stands before the point, so one more than the decimals is kept.
      RoundDigits(number, decimals + 1);
      std::string out = SignIfNegative(number, numbers);
      out.push_back(number.digits.empty() ? '0' : number.digits[0]);
      if (decimals > 0) {
        out += numbers.decimalSeparator;
        for (int i = 1; i <= decimals; ++i) {
          // Rounding removed trailing zeros, so they are put back here: 1500 with three decimals
          // has digits "15" and prints 1.500E+003.
          out.push_back(static_cast<size_t>(i) < number.digits.size() ? number.digits[static_cast<size_t>(i)] : '0');
        }
      }
      AppendExponent(out, number.digits.empty() ? 0 : number.exponent - 1, standard.letter, 3, true, numbers);
      return out;
    }
    case 'P':
    case 'C': {
      StripLeadingZeros(number);
      // Multiplies by 100 and must come before the rounding, so that the decimals count in the
      // percentage: 0.12345 with one decimal rounds as 12.345 and gives 12.3.
      if (letter == 'P' && !number.digits.empty()) number.exponent += 2;
      const int decimals = precision >= 0  ? precision
                           : letter == 'P' ? numbers.percentDecimalDigits
                                           : numbers.currencyDecimalDigits;
      RoundDigits(number, number.exponent + decimals);
      const std::string text = FixedText(number, decimals, true, numbers);
      // Also taken after rounding, so an amount that rounds to zero uses the positive layout.
      const bool negative = number.negative && !number.digits.empty();
      if (letter == 'P') {
        return ApplyPattern(negative ? numbers.percentNegativePattern : numbers.percentPositivePattern, text, numbers);
      }
      return ApplyPattern(negative ? numbers.currencyNegativePattern : numbers.currencyPositivePattern, text, numbers);
    }
    case 'D': {
      if (kind != NumberKind::Integer) ThrowBadSpecifier();
      StripLeadingZeros(number);
      std::string digits = IntegerPart(number);
      // The zeros go in before the sign is added, so the precision counts digits alone: -42 as
      // "D5" gives "-00042". Without a precision the -1 pads nothing.
      if (precision > static_cast<int>(digits.size())) {
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
      }
      return SignIfNegative(number, numbers) + digits;
    }
    // "X" passes ParseStandardFormat but has no case here, so it ends in this error.
    default: ThrowBadSpecifier();
  }
}

// ---- Custom patterns

size_t CharacterLength(std::string_view text, size_t at) {
  // Takes the UTF-8 length from the lead byte, so that an escaped character is skipped or copied
  // whole. The result is cut to the bytes that are left when the text ends within a character.
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(length, text.size() - at);
}

// Skips a quoted literal whose opening quote is at `at - 1`; returns the position behind the closing quote.
size_t SkipQuoted(std::string_view format, size_t at, char quote) {
  while (at < format.size() && format[at] != quote) ++at;
  // An unclosed quote runs to the end of the pattern.
  return at < format.size() ? at + 1 : at;
}

// The start of section `section` (0, 1 or 2), or 0 when the pattern has no such section or it is empty.
size_t FindSection(std::string_view format, int section) {
  // Counts down at each ';' outside quotes and escapes. In "0;(0)" section 1 starts at 2, while
  // section 2 does not exist and falls back to 0, the first section.
  if (section == 0) return 0;
  size_t at = 0;
  while (at < format.size()) {
    const char c = format[at++];
    if (c == '\'' || c == '"') {
      at = SkipQuoted(format, at, c);
    } else if (c == '\\') {
      if (at < format.size()) at += CharacterLength(format, at);
    } else if (c == ';') {
      if (--section != 0) continue;
      return at < format.size() && format[at] != ';' ? at : 0;
    }
  }
  return 0;
}

// What one section asks for, counted in placeholders ('#' and '0') from its left end. "#,##0.0#"
// has `digitCount` 6, `decimalPos` 4, `firstDigit` 3 (the placeholders before the first '0'),
// `lastDigit` 5 (those up to and including the last '0') and `thousandSeps` set. `scaleAdjust` is
// the power of ten to apply before rounding.
struct Section {
  int digitCount = 0;
  int decimalPos = -1;
  // Stands for "no '0' seen"; being larger than any position, it yields no required integer digits
  // later.
  int firstDigit = 0x7FFFFFFF;
  int lastDigit = 0;
  bool scientific = false;
  bool thousandSeps = false;
  int scaleAdjust = 0;
};

// The first pass over a section, writing nothing. It has to step over quotes, escapes and
// exponents just as the writing loop in FormatCustom does, or the counts would not fit the
// placeholders met there.
Section ReadSection(std::string_view format, size_t at) {
  Section s;
  int thousandPos = -1;
  int thousandCount = 0;
  while (at < format.size() && format[at] != ';') {
    const char c = format[at++];
    switch (c) {
      case '#': ++s.digitCount; break;
      case '0':
        if (s.firstDigit == 0x7FFFFFFF) s.firstDigit = s.digitCount;
        ++s.digitCount;
        s.lastDigit = s.digitCount;
        break;
      case '.':
        if (s.decimalPos < 0) s.decimalPos = s.digitCount;
        break;
      case ',':
        // Commas before the first placeholder or behind the point have no effect. Adjacent ones
        // are counted together, because their meaning depends on where the run stands: next to the
        // point it scales, between placeholders it groups. "#,##0," does both, so a run that is
        // followed by a later one is settled as grouping at once.
        if (s.digitCount > 0 && s.decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == s.digitCount) {
              ++thousandCount;
              break;
            }
            s.thousandSeps = true;
          }
          thousandPos = s.digitCount;
          thousandCount = 1;
        }
        break;
      case '%': s.scaleAdjust += 2; break;
      case '\'':
      case '"': at = SkipQuoted(format, at, c); break;
      case '\\':
        if (at < format.size()) at += CharacterLength(format, at);
        break;
      case 'E':
      case 'e':
        // An 'e' is an exponent only with a zero behind it, directly or after one sign; otherwise
        // it is plain text.
        if ((at < format.size() && format[at] == '0') ||
            (at + 1 < format.size() && (format[at] == '+' || format[at] == '-') && format[at + 1] == '0')) {
          while (++at < format.size() && format[at] == '0') {
          }
          s.scientific = true;
        }
        break;
      default:
        if (format.substr(at - 1).starts_with(kPerMille)) {
          s.scaleAdjust += 3;
          at += kPerMille.size() - 1;
        }
    }
  }
  if (s.decimalPos < 0) s.decimalPos = s.digitCount;
  if (thousandPos >= 0) {
    if (thousandPos == s.decimalPos) {
      s.scaleAdjust -= thousandCount * 3;  // "0," divides by a thousand
    } else {
      s.thousandSeps = true;
    }
  }
  return s;
}

std::string FormatCustom(NumberDigits number, std::string_view format, const NumberFormat& numbers) {
  StripLeadingZeros(number);
  RoundDigits(number, static_cast<int>(number.digits.size()));  // drops trailing zeros
  // Zero takes the third section, a negative number the second, the rest the first; a missing or
  // empty section falls back to the first.
  size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
  Section s;
  // Rounding may turn the number into zero, which then belongs to the third section: 0.3 under
  // "0;-0;none" prints "none". The second pass finds empty digits and skips the rounding, so the
  // loop ends there.
  while (true) {
    s = ReadSection(format, section);
    if (!number.digits.empty()) {
      number.exponent += s.scaleAdjust;
      // Outside scientific form the kept digits are the integer digits plus the placeholders
      // behind the point; in scientific form each placeholder holds one significant digit.
      RoundDigits(number, s.scientific ? s.digitCount : number.exponent + s.digitCount - s.decimalPos);
      if (number.digits.empty()) {
        const size_t zero = FindSection(format, 2);
        if (zero != section) {
          section = zero;
          continue;
        }
      }
    } else {
      number.exponent = 0;
    }
    break;
  }

  // From here both limits are distances from the point: "000.00" gives 3 integer places and -2 for
  // the decimals that must be shown.
  const int firstDigit = s.firstDigit < s.decimalPos ? s.decimalPos - s.firstDigit : 0;
  const int lastDigit = s.lastDigit > s.decimalPos ? s.decimalPos - s.lastDigit : 0;
  // `digPos` is the place of the next digit: 1 for the ones, 0 for the first decimal. `adjust` is
  // the surplus of integer digits over placeholders: 1234 under "0" gives 3, and 5 under "000"
  // gives -2, two placeholders before the first digit.
  int digPos = s.scientific ? s.decimalPos : std::max(number.exponent, s.decimalPos);
  int adjust = s.scientific ? 0 : number.exponent - s.decimalPos;

  std::vector<int> separators;  // digit positions (counted from the point) after which a separator follows
  if (s.thousandSeps) {
    const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    separators = GroupPositions(std::max(firstDigit, totalDigits), numbers);
  }
  // Text is written from the left, so the separator farthest from the point comes first.
  int separator = static_cast<int>(separators.size()) - 1;

  std::string out;
  // A section for negative numbers supplies its own sign; the minus is added when the first
  // section has to serve.
  if (number.negative && section == 0 && !number.digits.empty()) out += numbers.negativeSign;
  size_t cur = 0;
  const std::string& digits = number.digits;
  auto nextDigit = [&]() -> char { return cur < digits.size() ? digits[cur++] : '\0'; };
  auto appendDigit = [&](char digit) {
    out.push_back(digit);
    // A separator at position 3 follows the digit in place 4, so `digPos` may be lowered only
    // after the digit has been appended.
    if (s.thousandSeps && digPos > 1 && separator >= 0 && digPos == separators[static_cast<size_t>(separator)] + 1) {
      out += numbers.groupSeparator;
      --separator;
    }
  };
  bool decimalWritten = false;
  bool scientific = s.scientific;
  size_t at = section;
  while (at < format.size() && format[at] != ';') {
    const char c = format[at++];
    // The point counts as well: under ".00" the number 12.5 has to write "12" before it.
    if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
      // The number has more integer digits than the pattern: they all go before the first placeholder.
      while (adjust > 0) {
        const char digit = nextDigit();
        appendDigit(digit ? digit : '0');
        --digPos;
        --adjust;
      }
    }
    switch (c) {
      case '#':
      case '0': {
        char digit;
        // A placeholder left of the first digit shows a zero from the leftmost '0' onwards: 5
        // under "#00" gives "05". Behind the point `digPos` is at most 0, so those zeros appear
        // under '#' too, as in ".005".
        if (adjust < 0) {
          ++adjust;
          digit = digPos <= firstDigit ? '0' : '\0';
        } else {
          digit = nextDigit();
          // Once the digits have run out, zeros continue through the integer places and up to the
          // last '0' behind the point: 1.5 under "0.00#" gives "1.50".
          if (!digit) digit = digPos > lastDigit ? '0' : '\0';
        }
        if (digit) appendDigit(digit);
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point is left out when no decimal would follow: 5 under "0.##" gives "5".
        if (lastDigit < 0 || (s.decimalPos < s.digitCount && cur < digits.size())) {
          out += numbers.decimalSeparator;
          decimalWritten = true;
        }
        break;
      case ',': break;
      case '%': out += numbers.percentSymbol; break;
      case '\'':
      case '"': {
        const size_t end = format.find(c, at);
        out.append(format.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? format.size() : end + 1;
        break;
      }
      case '\\':
        if (at < format.size()) {
          const size_t length = CharacterLength(format, at);
          out.append(format.substr(at, length));
          at += length;
        }
        break;
      case 'E':
      case 'e': {
        bool showPlus = false;
        int minDigits = 0;
        if (scientific) {
          if (at < format.size() && format[at] == '0') {
            // Counted here because the loop below begins by stepping over this character; after a
            // sign that step skips the sign and the loop counts each zero.
            ++minDigits;
          } else if (at + 1 < format.size() && format[at] == '+' && format[at + 1] == '0') {
            showPlus = true;
          } else if (!(at + 1 < format.size() && format[at] == '-' && format[at + 1] == '0')) {
            out.push_back(c);
            break;
          }
          while (++at < format.size() && format[at] == '0') ++minDigits;
          // The digits before the point reduce the exponent: 1234 has exponent 4, so "0.00E+00"
          // gives 1.23E+03 and "00.0E+0" gives 12.3E+2.
          const int exponent = digits.empty() ? 0 : number.exponent - s.decimalPos;
          AppendExponent(out, exponent, c, std::min(minDigits, 10), showPlus, numbers);
          // A later exponent in the same section is copied as text.
          scientific = false;
        } else {
          out.push_back(c);
          if (at < format.size() && (format[at] == '+' || format[at] == '-')) out.push_back(format[at++]);
          while (at < format.size() && format[at] == '0') out.push_back(format[at++]);
        }
        break;
      }
      default:
        if (format.substr(at - 1).starts_with(kPerMille)) {
          out += numbers.perMilleSymbol;
          at += kPerMille.size() - 1;
        } else {
          out.push_back(c);
        }
    }
  }
  return out;
}

}  // namespace

// Trailing zeros stay in the digits, so the exponent equals their count: 1200 gives "1200" and 4.
// The buffer exceeds the 20 digits of the largest value.
NumberDigits IntegerDigits(uint64_t magnitude, bool negative) {
  NumberDigits number;
  number.negative = negative;
  if (magnitude == 0) return number;
  char buffer[24];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  number.digits.assign(buffer, written.ptr);
  number.exponent = static_cast<int>(number.digits.size());
  return number;
}

// A float is not widened first, since the shortest digits depend on the type: 0.1F needs one digit
// as a float but many more as a double.
NumberDigits FloatDigits(float value, int significant) { return BinaryDigits(value, significant); }
NumberDigits DoubleDigits(double value, int significant) { return BinaryDigits(value, significant); }

bool ParseStandardFormat(std::string_view format, StandardFormat& standard) {
  if (format.empty()) {
    standard = {};
    return true;
  }
  const char letter = format[0];
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
  const std::string_view precision = format.substr(1);
  // Anything but digits behind the letter makes it a custom pattern, so "N2" is standard and "N2x"
  // is custom.
  if (!std::all_of(precision.begin(), precision.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  // A letter with nothing but digits behind it is taken as an attempt at a standard format, so "Q"
  // and "G1000" raise an error and do not fall through to the custom patterns.
  if (std::string_view("GRFNDXEPC").find(static_cast<char>(letter & ~0x20)) == std::string_view::npos ||
      precision.size() > 3) {
    ThrowBadSpecifier();
  }
  standard.letter = letter;
  standard.precision = -1;
  if (!precision.empty()) std::from_chars(precision.data(), precision.data() + precision.size(), standard.precision);
  return true;
}

// Going up, trailing nines are dropped and the digit before them is raised: "1996" kept to 3
// becomes "2" with the same exponent. If all kept digits are nines, or none is kept, a single '1'
// remains one place higher: 0.7 kept to 0 digits becomes 1. Writing `digits[0]` is possible
// because ShouldRoundUp is true only when a dropped digit exists.
void RoundDigits(NumberDigits& number, int keep) {
  std::string& digits = number.digits;
  int length = std::clamp(keep, 0, static_cast<int>(digits.size()));
  if (ShouldRoundUp(digits, keep)) {
    while (length > 0 && digits[static_cast<size_t>(length) - 1] == '9') --length;
    if (length > 0) {
      ++digits[static_cast<size_t>(length) - 1];
    } else {
      ++number.exponent;
      digits[0] = '1';
      length = 1;
    }
  } else {
    while (length > 0 && digits[static_cast<size_t>(length) - 1] == '0') --length;
  }
  digits.resize(static_cast<size_t>(length));
  if (digits.empty()) number.exponent = 0;
}

std::string FormatDigits(NumberDigits number, NumberKind kind, std::string_view format, const NumberFormat& numbers) {
  StandardFormat standard;
  if (ParseStandardFormat(format, standard)) return FormatStandard(std::move(number), kind, standard, numbers);
  return FormatCustom(std::move(number), format, numbers);
}

}  // namespace Core
