/*
 * Offers text helpers for testing, parsing, cutting, replacing, casing and matching UTF-8 strings.
 * Lengths and indexes that callers pass in or get checked against count UTF-16 units, while
 * searching and splitting work on byte offsets internally, so the two must not be mixed. Helpers
 * that judge single characters step through the text with Unicode::Decode, which reports how many
 * bytes to advance. Most results are new strings, but the builder functions at the end change the
 * string they are given. Shared rules for comparing, splitting, trimming and checking counts sit
 * in the unnamed namespace, and a change there reaches several public functions.
 */
#include "extensions/string_extension.h"

#include <algorithm>

#include "core/text/number_text.h"
#include "core/text/utf.h"
#include "extensions/unicode.h"

namespace Zyn::Extension {
namespace {

using Core::NumberFormat;
using Core::NumberStyles;

// Length in UTF-16 units, not bytes: "é" takes two bytes in UTF-8 but counts as 1, and a character
// above U+FFFF counts as 2.
size_t Units(std::string_view text) { return Core::Utf16Length(text); }

std::string TrimWhite(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t length = 0;
    if (!Unicode::IsWhiteSpace(Unicode::Decode(text, start, length))) break;
    start += length;
  }
  size_t end = text.size();
  while (end > start) {
    // To find the last character, steps back over continuation bytes to its lead byte. For a tab,
    // a space, "ab", a space and a line feed, `start` stops at 2 and `end` goes from 6 to 4, which
    // leaves "ab".
    size_t lead = end - 1;
    while (lead > start && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
    size_t length = 0;
    // The decoded character must also end exactly at `end`; otherwise the bytes are malformed and
    // the trimming stops rather than cut into them.
    if (!Unicode::IsWhiteSpace(Unicode::Decode(text, lead, length)) || lead + length != end) break;
    end = lead;
  }
  return std::string(text.substr(start, end - start));
}

bool IgnoresCase(StringComparison comparison) {
  return comparison == StringComparison::CurrentCultureIgnoreCase ||
         comparison == StringComparison::InvariantCultureIgnoreCase ||
         comparison == StringComparison::OrdinalIgnoreCase;
}

// Ignoring case means uppercasing both sides and then searching; the other comparison kinds search
// for the exact bytes, whichever culture they name. An empty part is found in every value.
bool Occurs(std::string_view value, std::string_view part, StringComparison comparison) {
  if (IgnoresCase(comparison)) return Unicode::ToUpper(value).find(Unicode::ToUpper(part)) != std::string::npos;
  return value.find(part) != std::string_view::npos;
}

bool Same(std::string_view a, std::string_view b, StringComparison comparison) {
  return IgnoresCase(comparison) ? Unicode::ToUpper(a) == Unicode::ToUpper(b) : a == b;
}

// Callers run this before casting the count to size_t, where a negative number would become a very
// large one.
void CheckCount(int count, const char* parameter) {
  if (count < 0) throw Core::ArgumentOutOfRangeError("The count must not be negative.", parameter);
}

/// Splits at every occurrence of `separator` (the whole text when it is empty), keeping empty pieces.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  if (separator.empty()) return {text};
  size_t start = 0;
  for (size_t found; (found = text.find(separator, start)) != std::string_view::npos;
       start = found + separator.size()) {
    pieces.push_back(text.substr(start, found - start));
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace

namespace StringExtension {

// ---- Blank tests

bool IsNullOrEmpty(std::string_view value) { return value.empty(); }
bool IsNotNullOrEmpty(std::string_view value) { return !value.empty(); }

bool IsEmptyOrWhiteSpace(std::string_view value) {
  // Decodes whole characters so that white space outside ASCII counts too. Empty text never enters
  // the loop and is therefore blank.
  for (size_t at = 0; at < value.size();) {
    size_t length = 0;
    if (!Unicode::IsWhiteSpace(Unicode::Decode(value, at, length))) return false;
    at += length;
  }
  return true;
}

bool IsNotEmptyOrWhiteSpace(std::string_view value) { return !IsEmptyOrWhiteSpace(value); }

std::string IfEmptyOrWhiteSpace(std::string_view value, std::string_view defaultValue) {
  return std::string(IsEmptyOrWhiteSpace(value) ? defaultValue : value);
}

// ---- Numbers

bool IsShort(std::string_view value) {
  // The current number format is fetched at each call, so the answer for the same text can change
  // when that format does.
  return Core::TryParseInt<int16_t>(value, NumberStyles::Integer, NumberFormat::Current()).has_value();
}
int16_t AsShort(std::string_view value) {
  return Core::ParseInt<int16_t>(value, NumberStyles::Integer, NumberFormat::Current());
}
bool IsInt(std::string_view value) {
  return Core::TryParseInt<int>(value, NumberStyles::Integer, NumberFormat::Current()).has_value();
}
int AsInt(std::string_view value) { return Core::ParseInt<int>(value, NumberStyles::Integer, NumberFormat::Current()); }
bool IsLong(std::string_view value) {
  return Core::TryParseInt<int64_t>(value, NumberStyles::Integer, NumberFormat::Current()).has_value();
}
int64_t AsLong(std::string_view value) {
  return Core::ParseInt<int64_t>(value, NumberStyles::Integer, NumberFormat::Current());
}
bool IsFloat(std::string_view value) {
  return Core::TryParseFloat(value, NumberStyles::Float, NumberFormat::Current()).has_value();
}
float AsFloat(std::string_view value) { return Core::ParseFloat(value, NumberStyles::Any, NumberFormat::Current()); }
bool IsDouble(std::string_view value) {
  return Core::TryParseDouble(value, NumberStyles::Float, NumberFormat::Current()).has_value();
}
double AsDouble(std::string_view value) {
  return Core::ParseDouble(value, NumberStyles::Float, NumberFormat::Current());
}
bool IsDecimal(std::string_view value) {
  return Core::Decimal::TryParse(value, NumberStyles::Number, NumberFormat::Current()).has_value();
}
Core::Decimal AsDecimal(std::string_view value) {
  return Core::Decimal::Parse(value, NumberStyles::Number, NumberFormat::Current());
}

// ---- Cutting and searching

std::string TrimToMaxLength(std::string_view value, int maxLength, std::string_view suffix) {
  CheckCount(maxLength, "maxLength");
  if (static_cast<size_t>(maxLength) >= Units(value)) return std::string(value);
  // The suffix comes on top of the limit: "abcdef" cut to 3 with the suffix "..." gives "abc...",
  // which is 6 long. Text that already fits is returned above without a suffix.
  return Core::Utf16Substring(value, 0, static_cast<size_t>(maxLength)) + std::string(suffix);
}

bool Contains(std::string_view value, std::string_view comparisonValue, StringComparison comparisonType) {
  return Occurs(value, comparisonValue, comparisonType);
}

bool ContainsAny(std::string_view value, const TextList& values) {
  return ContainsAny(value, StringComparison::CurrentCulture, values);
}

bool ContainsAny(std::string_view value, StringComparison comparisonType, const TextList& values) {
  // An empty list gives false, as no entry can match.
  return std::ranges::any_of(values, [&](std::string_view v) { return Occurs(value, v, comparisonType); });
}

bool ContainsAll(std::string_view value, const TextList& values) {
  return ContainsAll(value, StringComparison::CurrentCulture, values);
}

bool ContainsAll(std::string_view value, StringComparison comparisonType, const TextList& values) {
  // An empty list gives true, as no entry is missing.
  return std::ranges::all_of(values, [&](std::string_view v) { return Occurs(value, v, comparisonType); });
}

bool EqualsAny(std::string_view value, StringComparison comparisonType, const TextList& values) {
  return std::ranges::any_of(values, [&](std::string_view v) { return Same(value, v, comparisonType); });
}

bool In(std::string_view value, const TextList& strings) {
  // Compares exact bytes, without a choice of comparison as in EqualsAny.
  return std::ranges::any_of(strings, [&](std::string_view v) { return v == value; });
}

std::string Before(std::string_view value, std::string_view x) {
  const size_t found = value.find(x);
  // Cuts at the first occurrence and keeps surrounding white space, whereas Between and After trim
  // their result.
  return found == std::string_view::npos ? std::string() : std::string(value.substr(0, found));
}

std::string Between(std::string_view value, std::string_view x, std::string_view y) {
  const size_t first = value.find(x);
  // Pairs the first `x` with the last `y`, so the widest span is taken: "[a][b]" between "[" and
  // "]" gives "a][b".
  const size_t last = value.rfind(y);
  if (first == std::string_view::npos || last == std::string_view::npos) return {};
  const size_t start = first + x.size();
  // Covers a last `y` that lies before or inside the first `x`, as well as nothing between the
  // two. Without it the subtraction below could wrap around.
  if (start >= last) return {};
  return TrimWhite(value.substr(start, last - start));
}

std::string After(std::string_view value, std::string_view x) {
  // Searches from the back, so "a/b/c" after "/" gives "c".
  const size_t last = value.rfind(x);
  if (last == std::string_view::npos) return {};
  return TrimWhite(value.substr(last + x.size()));
}

std::string Left(std::string_view value, int characterCount) {
  CheckCount(characterCount, "characterCount");
  // Asking for the full length is an error too: "abc" allows at most 2 characters. Right keeps the
  // same limit.
  if (static_cast<size_t>(characterCount) >= Units(value)) {
    throw Core::ArgumentOutOfRangeError("characterCount must be less than length of string", "characterCount");
  }
  return Core::Utf16Substring(value, 0, static_cast<size_t>(characterCount));
}

std::string Right(std::string_view value, int characterCount) {
  CheckCount(characterCount, "characterCount");
  const size_t units = Units(value);
  if (static_cast<size_t>(characterCount) >= units) {
    throw Core::ArgumentOutOfRangeError("characterCount must be less than length of string", "characterCount");
  }
  return Core::Utf16Substring(value, units - static_cast<size_t>(characterCount));
}

std::string Substring(std::string_view value, int index) {
  // A negative index means no cut at all. An index equal to the length passes the check below;
  // only a larger one throws.
  if (index < 0) return std::string(value);
  if (static_cast<size_t>(index) > Units(value)) {
    throw Core::ArgumentOutOfRangeError("startIndex cannot be larger than length of string.", "startIndex");
  }
  return Core::Utf16Substring(value, static_cast<size_t>(index));
}

std::string RemoveLeft(std::string_view value, int length) {
  CheckCount(length, "length");
  return Core::Utf16Substring(value, static_cast<size_t>(length));
}

std::string RemoveRight(std::string_view value, int length) {
  CheckCount(length, "length");
  const size_t units = Units(value);
  // Removing as much as there is, or more, gives empty text. The check also keeps the unsigned
  // subtraction below from wrapping around.
  if (static_cast<size_t>(length) >= units) return {};
  return Core::Utf16Substring(value, 0, units - static_cast<size_t>(length));
}

int GetLines(std::string_view value) {
  if (value.empty()) return 0;
  int lines = 1;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\n' || value[i] == '\r') {
      ++lines;
      // Skips the LF of a CR LF pair so that it counts as one break. "a\r\nb" has 2 lines, and so
      // has "a\n", because a break at the end opens another line.
      if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
    }
  }
  return lines;
}

std::string SubStringWithLine(std::string_view value, int startLine, std::string_view endStr) {
  if (value.empty()) Core::ThrowNullReference();
  const int count = static_cast<int>(SplitAt(value, endStr).size());
  // Only a start at or past the last piece is caught here; a negative one goes on to the longer
  // overload, which rejects it with IndexOutOfRangeError.
  if (startLine >= 0 && startLine >= count) {
    throw Core::ArgumentOutOfRangeError("The start line lies past the last line.", "startLine");
  }
  return SubStringWithLine(value, startLine, count - startLine, endStr);
}

std::string SubStringWithLine(std::string_view value, int startLine, int lines, std::string_view endStr) {
  if (value.empty()) Core::ThrowNullReference();
  const std::vector<std::string_view> pieces = SplitAt(value, endStr);
  const auto count = static_cast<long long>(pieces.size());
  // The sum is made in long long so that a large `startLine` plus `lines` cannot overflow int and
  // slip past the check.
  if (startLine < 0 || static_cast<long long>(startLine) + lines > count) {
    throw Core::IndexOutOfRangeError("startLine = " + std::to_string(startLine) + ",\tlines = " +
                                     std::to_string(lines) + ",\t Line Count : " + std::to_string(count) + ".");
  }
  size_t start = 0;
  for (int i = 0; i < startLine; ++i) start += pieces[static_cast<size_t>(i)].size() + endStr.size();
  long long length = -static_cast<long long>(endStr.size());
  for (int i = startLine; i < startLine + lines; ++i) {
    length += static_cast<long long>(pieces[static_cast<size_t>(i)].size() + endStr.size());
  }
  // With a separator that is not empty, asking for 0 lines leaves the length negative and ends
  // here.
  if (length < 0) throw Core::ArgumentOutOfRangeError("Length cannot be less than zero.", "length");
  return std::string(value.substr(start, static_cast<size_t>(length)));
}

// The pattern matches a single non-word character, not a run of them, so "a, b" has two places to
// split. GetWordByIndex counts all the pieces this returns, from 0.
std::vector<std::string> GetWords(std::string_view value) { return Core::Regex::Cached("\\W").Split(value); }

std::string GetWordByIndex(std::string_view value, int index) {
  const std::vector<std::string> words = GetWords(value);
  if (index < 0 || static_cast<size_t>(index) >= words.size()) {
    throw Core::IndexOutOfRangeError("The word number is out of range.");
  }
  return words[static_cast<size_t>(index)];
}

// ---- Building and replacing

std::string ConcatWith(std::string_view value, const TextList& values) {
  std::string joined(value);
  for (const std::string_view v : values) joined += v;
  return joined;
}

std::string EnsureStartsWith(std::string_view value, std::string_view prefix) {
  return value.starts_with(prefix) ? std::string(value) : std::string(prefix) + std::string(value);
}

std::string EnsureEndsWith(std::string_view value, std::string_view suffix) {
  return value.ends_with(suffix) ? std::string(value) : std::string(value) + std::string(suffix);
}

std::string PadBoth(std::string_view value, int width, char32_t padChar, bool truncate) {
  // Computed in long long, so an extreme `width` cannot overflow the difference.
  const long long diff = static_cast<long long>(width) - static_cast<long long>(Units(value));
  if (diff == 0) return std::string(value);
  if (diff < 0) {
    if (!truncate) return std::string(value);
    return Core::Utf16Substring(value, 0, static_cast<size_t>(std::max(width, 0)));
  }
  std::string pad;
  Core::AppendUtf8(pad, padChar);
  // An odd remainder goes to the left: "ab" padded to 5 with '*' has a difference of 3, so 2 go
  // before and 1 after, giving "**ab*".
  const long long left = diff - diff / 2;
  std::string padded;
  for (long long i = 0; i < left; ++i) padded += pad;
  padded += value;
  for (long long i = 0; i < diff / 2; ++i) padded += pad;
  return padded;
}

std::string Repeat(std::string_view value, int repeatCount) {
  // Empty text returns before the count is checked, so a negative count throws only for text that
  // has content.
  if (value.empty()) return {};
  CheckCount(repeatCount, "repeatCount");
  std::string repeated;
  repeated.reserve(value.size() * static_cast<size_t>(repeatCount));
  for (int i = 0; i < repeatCount; ++i) repeated += value;
  return repeated;
}

std::string Remove(std::string_view value, std::initializer_list<char32_t> chars) {
  std::string kept;
  for (size_t at = 0; at < value.size();) {
    size_t length = 0;
    const char32_t c = Unicode::Decode(value, at, length);
    // Copies the original bytes instead of encoding the character again, so whatever is kept stays
    // byte for byte the same.
    if (std::find(chars.begin(), chars.end(), c) == chars.end()) kept += value.substr(at, length);
    at += length;
  }
  return kept;
}

std::string Remove(std::string_view value, const TextList& strings) {
  std::string text(value);
  // Each removal works on the result of the one before, so the order of the list matters: removing
  // "b" and then "ac" from "abc" leaves nothing. An empty entry throws in ReplaceEach.
  for (const std::string_view s : strings) text = Detail::ReplaceEach(text, s, {});
  return text;
}

std::string Detail::ReplaceEach(std::string_view value, std::string_view oldValue, std::string_view newValue) {
  // An empty search text would be found at `start` again and again without moving forward, so the
  // loop below would never end.
  if (oldValue.empty()) throw Core::ArgumentError("String cannot be of zero length.", "oldValue");
  std::string replaced;
  size_t start = 0;
  // Goes on behind each match in the original, so matches do not overlap and inserted text is not
  // searched again: "aaa" with "aa" replaced by "b" gives "ba".
  for (size_t found; (found = value.find(oldValue, start)) != std::string_view::npos; start = found + oldValue.size()) {
    replaced += value.substr(start, found - start);
    replaced += newValue;
  }
  replaced += value.substr(start);
  return replaced;
}

std::string ReplaceAll(std::string_view value, const TextList& oldValues, const TextList& newValues) {
  if (newValues.size() < oldValues.size()) {
    throw Core::ArgumentOutOfRangeError("newValues sequence is shorter than oldValues sequence", "newValues");
  }
  if (newValues.size() > oldValues.size()) {
    throw Core::ArgumentOutOfRangeError("newValues sequence is longer than oldValues sequence", "newValues");
  }
  std::string text(value);
  // The pairs apply one after another, so a later pair also sees what earlier ones inserted:
  // replacing "a" by "b" and then "b" by "c" turns "a" into "c".
  for (size_t i = 0; i < oldValues.size(); ++i) text = Detail::ReplaceEach(text, oldValues[i], newValues[i]);
  return text;
}

std::string Reverse(std::string_view value) {
  // The builder function reverses its argument in place, so it gets a copy of the text.
  std::string reversed(value);
  return StringBuilderExtension::Reverse(reversed);
}

std::string ReverseLine(std::string_view value) {
  const std::vector<std::string_view> lines = SplitAt(value, "\n");
  std::string reversed;
  for (size_t i = lines.size(); i-- > 0;) {
    reversed += lines[i];
    // Separators go only between lines, so a final line feed moves to the front: "a\nb\n" becomes
    // "\nb\na". A CR before the line feed stays with its line.
    if (i > 0) reversed += '\n';
  }
  return reversed;
}

// ---- Letter case and words

std::string ToUpperFirstLetter(std::string_view value) {
  // Blank text gives an empty result, not the white space it came with. In other text only the
  // very first character is touched, even when that is a space.
  if (IsEmptyOrWhiteSpace(value)) return {};
  size_t length = 0;
  const char32_t first = Unicode::Decode(value, 0, length);
  std::string text;
  Core::AppendUtf8(text, Unicode::ToUpper(first));
  return text + std::string(value.substr(length));
}

std::string ToTitleCase(std::string_view value, const CultureInfo&) {
  std::string text;
  text.reserve(value.size());
  for (size_t at = 0; at < value.size();) {
    size_t length = 0;
    const char32_t c = Unicode::Decode(value, at, length);
    if (!Unicode::IsLetter(c)) {
      text += value.substr(at, length);
      at += length;
      continue;
    }
    // A word: letters, marks and apostrophes between letters.
    std::vector<std::pair<char32_t, std::string_view>> word;
    bool allUpper = true;
    while (at < value.size()) {
      const char32_t w = Unicode::Decode(value, at, length);
      if (!Unicode::IsLetter(w) && !Unicode::IsMark(w) && w != U'\'') break;
      // Marks and apostrophes do not count against an all-capitals word; only a letter that is not
      // uppercase does.
      if (Unicode::IsLetter(w) && !Unicode::IsUpper(w)) allUpper = false;
      word.emplace_back(w, value.substr(at, length));
      at += length;
    }
    for (size_t i = 0; i < word.size(); ++i) {
      // A word all in capitals is taken as it is, so "hello NASA" becomes "Hello NASA". In other
      // words the first letter gets title case and the rest lower case.
      if (allUpper) {
        text += word[i].second;
      } else {
        Core::AppendUtf8(text, i == 0 ? Unicode::ToTitle(word[i].first) : Unicode::ToLower(word[i].first));
      }
    }
  }
  return text;
}

std::string ToPlural(std::string_view singular) {
  // These endings are tested before the single letters and take "es", as in "church" to
  // "churches". Below, "city" becomes "cities" and "hero" becomes "heroes"; the tests heed case.
  for (const std::string_view ending : {"sh", "ch", "us", "ss"}) {
    if (singular.ends_with(ending)) return std::string(singular) + "es";
  }
  if (singular.ends_with('y')) return std::string(singular.substr(0, singular.size() - 1)) + "ies";
  if (singular.ends_with('o')) return std::string(singular.substr(0, singular.size() - 1)) + "oes";
  return std::string(singular) + "s";
}

std::string SpaceOnUpper(std::string_view value) {
  // Puts a space before a capital that a small letter follows, and before a capital or a run of
  // digits that comes after a small letter. "HelloWorld" first becomes " Hello World", which is
  // why the loop below drops leading white space, including any the input had.
  const std::string spaced = Core::Regex::Cached("([A-Z])(?=[a-z])|(?<=[a-z])([A-Z]|[0-9]+)").Replace(value, " $1$2");
  size_t start = 0;
  while (start < spaced.size()) {
    size_t length = 0;
    if (!Unicode::IsWhiteSpace(Unicode::Decode(spaced, start, length))) break;
    start += length;
  }
  return spaced.substr(start);
}

// ---- Wildcards

bool IsLike(std::string_view value, std::string_view pattern) {
  while (true) {
    if (value == pattern) return true;
    if (pattern.size() > 1 && pattern[0] == '*') {
      // Lets the star swallow 0, 1, 2 and more characters and tries the rest of the pattern on
      // what remains. For "abbc" and "a*c", the "a" is stripped first, then "*c" meets "bbc" and
      // matches at `i` = 2.
      for (size_t i = 0; i < value.size(); ++i) {
        if (IsLike(value.substr(i), pattern.substr(1))) return true;
      }
      return false;
    }
    // A star that ends the pattern matches whatever is left, also nothing, so it must be tested
    // before the check for an empty value.
    if (pattern == "*") return true;
    if (value.empty() || pattern.empty() || value[0] != pattern[0]) return false;
    value.remove_prefix(1);
    pattern.remove_prefix(1);
  }
}

bool IsLikeAny(std::string_view value, const TextList& patterns) {
  return std::ranges::any_of(patterns, [&](std::string_view p) { return IsLike(value, p); });
}

}  // namespace StringExtension

std::string& StringBuilderExtension::Reverse(std::string& builder) {
  std::string reversed;
  reversed.reserve(builder.size());
  // Takes whole UTF-8 sequences from the back, at most 4 bytes each, and keeps the byte order
  // within them, so "aé" becomes "éa". Combining marks are moved as characters of their own and
  // end up ahead of their base letter.
  for (size_t end = builder.size(); end > 0;) {
    size_t lead = end - 1;
    while (lead > 0 && (static_cast<unsigned char>(builder[lead]) & 0xC0) == 0x80 && end - lead < 4) --lead;
    reversed.append(builder, lead, end - lead);
    end = lead;
  }
  builder = std::move(reversed);
  return builder;
}

std::string& StringBuilderExtension::Clear(std::string& builder) {
  builder.clear();
  return builder;
}

}  // namespace Zyn::Extension
