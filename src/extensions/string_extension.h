#pragma once

// Helpers on text (UTF-8): blank tests, numbers in the device's format, cutting and searching, replacing, regular
// expressions, wildcards, letter case, identifiers, encodings, Base64 and gzip, files by path, and markup escaping.
//
// Lengths, indexes and counts are UTF-16 code units, as the text would have on the phone, and nothing is ever cut
// inside a character: a bound that falls inside a character beyond U+FFFF takes the whole character. "White space"
// is Unicode white space (see unicode.h). Searches are ordinal unless a StringComparison says otherwise; the culture
// comparisons compare ordinally here, and the ignore-case ones compare the simple upper-case mappings.
//
// Absent text that differs from empty is an optional; the blank tests take one too.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/guid.h"
#include "core/regex/regex.h"
#include "core/text/composite_format.h"
#include "core/text/decimal.h"
#include "core/text/number_format.h"
#include "extensions/culture_info.h"
#include "extensions/encoding.h"
#include "extensions/missing.h"
#include "extensions/stream.h"
#include "extensions/text_list.h"

namespace Zyn::Extension {

enum class StringComparison : uint8_t {
  CurrentCulture,
  CurrentCultureIgnoreCase,
  InvariantCulture,
  InvariantCultureIgnoreCase,
  Ordinal,
  OrdinalIgnoreCase,
};

namespace StringExtension {

template <class T>
concept OptionalText = std::same_as<T, std::optional<std::string>>;

namespace Detail {
/// Every ordinal occurrence of `oldValue` replaced; an empty one raises ArgumentError.
std::string ReplaceEach(std::string_view value, std::string_view oldValue, std::string_view newValue);
}  // namespace Detail

// ---- Blank tests

bool IsNullOrEmpty(std::string_view value);
bool IsNotNullOrEmpty(std::string_view value);
/// Empty or made only of white space.
bool IsEmptyOrWhiteSpace(std::string_view value);
bool IsNotEmptyOrWhiteSpace(std::string_view value);
/// `defaultValue` when the text is empty or white space, else the text.
std::string IfEmptyOrWhiteSpace(std::string_view value, std::string_view defaultValue);

template <OptionalText T>
bool IsNullOrEmpty(const T& value) {
  return !value || value->empty();
}
template <OptionalText T>
bool IsNotNullOrEmpty(const T& value) {
  return !IsNullOrEmpty(value);
}
template <OptionalText T>
bool IsEmptyOrWhiteSpace(const T& value) {
  return !value || IsEmptyOrWhiteSpace(std::string_view(*value));
}
template <OptionalText T>
bool IsNotEmptyOrWhiteSpace(const T& value) {
  return !IsEmptyOrWhiteSpace(value);
}
template <OptionalText T>
std::string IfEmptyOrWhiteSpace(const T& value, std::string_view defaultValue) {
  return IsEmptyOrWhiteSpace(value) ? std::string(defaultValue) : *value;
}

// ---- Numbers in the device's format (Core::NumberFormat::Current()). The tests never raise; the conversions raise
// FormatError for text that is no number and OverflowError for a number outside the type.

/// Integers: white space, a leading sign and decimal digits.
bool IsShort(std::string_view value);
int16_t AsShort(std::string_view value);
bool IsInt(std::string_view value);
int AsInt(std::string_view value);
bool IsLong(std::string_view value);
int64_t AsLong(std::string_view value);
/// Floats: white space, a leading sign, grouped digits, a fraction, an exponent, or the format's NaN and infinity
/// words. `AsFloat` also takes a trailing sign, parentheses and the currency symbol.
bool IsFloat(std::string_view value);
float AsFloat(std::string_view value);
bool IsDouble(std::string_view value);
double AsDouble(std::string_view value);
/// Decimals: white space, a leading or trailing sign, grouped digits and a fraction; no exponent.
bool IsDecimal(std::string_view value);
Core::Decimal AsDecimal(std::string_view value);

// ---- Cutting and searching

/// The first `maxLength` units, with `suffix` appended when the text was cut.
std::string TrimToMaxLength(std::string_view value, int maxLength, std::string_view suffix = {});
/// Whether `comparisonValue` occurs; empty text always does.
bool Contains(std::string_view value, std::string_view comparisonValue, StringComparison comparisonType);
bool ContainsAny(std::string_view value, const TextList& values);
bool ContainsAny(std::string_view value, StringComparison comparisonType, const TextList& values);
/// Whether every one of `values` occurs.
bool ContainsAll(std::string_view value, const TextList& values);
bool ContainsAll(std::string_view value, StringComparison comparisonType, const TextList& values);
bool EqualsAny(std::string_view value, StringComparison comparisonType, const TextList& values);
/// Whether the text equals one of `strings`.
bool In(std::string_view value, const TextList& strings);
/// The text before the first `x`; empty when there is none.
std::string Before(std::string_view value, std::string_view x);
/// The text between the end of the first `x` and the start of the last `y`, trimmed; empty when either is missing or
/// nothing lies between.
std::string Between(std::string_view value, std::string_view x, std::string_view y);
/// The text behind the last `x`, trimmed; empty when there is none.
std::string After(std::string_view value, std::string_view x);
/// The first (last) `characterCount` units. A count of the text's length or more, or a negative one, raises
/// ArgumentOutOfRangeError.
std::string Left(std::string_view value, int characterCount);
std::string Right(std::string_view value, int characterCount);
/// The text from `index` on; all of it for a negative index. An index past the end raises ArgumentOutOfRangeError.
std::string Substring(std::string_view value, int index);
/// The text without its first (last) `length` units; empty when `length` covers it all.
std::string RemoveLeft(std::string_view value, int length);
std::string RemoveRight(std::string_view value, int length);
/// The number of lines: 0 for empty text, else one more than the line breaks (CR LF, LF and CR are one each).
int GetLines(std::string_view value);
/// The lines from `startLine` on, `endStr` separating lines. An empty text raises NullReferenceError; a start line
/// outside raises IndexOutOfRangeError (negative) or ArgumentOutOfRangeError (past the last).
std::string SubStringWithLine(std::string_view value, int startLine, std::string_view endStr = "\n");
/// `lines` lines from `startLine`, with the separators between them.
std::string SubStringWithLine(std::string_view value, int startLine, int lines, std::string_view endStr = "\n");
/// The pieces between single non-word characters; two separators in a row give an empty piece.
std::vector<std::string> GetWords(std::string_view value);
/// Piece `index` of `GetWords`; IndexOutOfRangeError outside.
std::string GetWordByIndex(std::string_view value, int index);

// ---- Building and replacing

/// The text forms of the values (numbers in the device's format) joined by `separator`.
template <class Values>
std::string Join(std::string_view separator, const Values& values) {
  std::string joined;
  bool first = true;
  for (const auto& value : values) {
    if (!first) joined += separator;
    first = false;
    if constexpr (!std::is_arithmetic_v<std::remove_cvref_t<decltype(value)>>) {
      if (IsMissing(value)) Core::ThrowNullReference();
    }
    joined += Core::Format("{0}", value);
  }
  return joined;
}

std::string ConcatWith(std::string_view value, const TextList& values);
/// The text with `prefix` put before it unless it starts with it.
std::string EnsureStartsWith(std::string_view value, std::string_view prefix);
std::string EnsureEndsWith(std::string_view value, std::string_view suffix);
/// Centred in `width` units, the left side taking the larger half of the padding; a longer text is cut to `width`
/// only with `truncate`.
std::string PadBoth(std::string_view value, int width, char32_t padChar, bool truncate = false);
/// A negative count raises ArgumentOutOfRangeError unless the text is empty.
std::string Repeat(std::string_view value, int repeatCount);
/// Without any of the characters.
std::string Remove(std::string_view value, std::initializer_list<char32_t> chars);
/// Without every occurrence of each string, one after the other; an empty string raises ArgumentError.
std::string Remove(std::string_view value, const TextList& strings);
/// Every occurrence of each old value replaced, one old value after the other; an empty old value raises
/// ArgumentError.
template <class T>
  requires std::convertible_to<const T&, std::string_view>
std::string ReplaceAll(std::string_view value, const TextList& oldValues, const T& newValue) {
  std::string text(value);
  for (const std::string_view oldValue : oldValues) text = Detail::ReplaceEach(text, oldValue, newValue);
  return text;
}
/// Old and new values in pairs; lists of different lengths raise ArgumentOutOfRangeError.
std::string ReplaceAll(std::string_view value, const TextList& oldValues, const TextList& newValues);
/// Each old value replaced by what `replacePredicate(oldValue)` gives.
template <class F>
  requires std::is_invocable_r_v<std::string, const F&, std::string_view>
std::string ReplaceAll(std::string_view value, const TextList& oldValues, const F& replacePredicate) {
  std::string text(value);
  for (const std::string_view oldValue : oldValues) {
    if (IsMissing(replacePredicate)) Core::ThrowNullReference();
    text = Detail::ReplaceEach(text, oldValue, std::string(replacePredicate(oldValue)));
  }
  return text;
}
/// The characters in reverse order (a character beyond U+FFFF stays whole).
std::string Reverse(std::string_view value);
/// The lines in reverse order, joined by line feeds.
std::string ReverseLine(std::string_view value);
/// The composite format filled with the arguments, numbers in the device's format (see composite_format.h).
template <class... A>
std::string Format(std::string_view value, const A&... args) {
  return Core::Format(value, args...);
}
template <class... A>
std::string Format(std::string_view value, const Core::NumberFormat& provider, const A&... args) {
  return Core::Format(provider, value, args...);
}

// ---- Letter case and words

/// Empty for blank text; else the text with its first character in upper case.
std::string ToUpperFirstLetter(std::string_view value);
/// The first letter of each word upper-case, the rest lower-case; words wholly in capitals stay.
std::string ToTitleCase(std::string_view value, const CultureInfo& cultureInfo = CultureInfo::Current());
/// English plurals by their endings: -sh, -ch, -us, -ss add "es"; -y becomes "ies", -o "oes"; else "s".
std::string ToPlural(std::string_view singular);
/// "HelloWorld" to "Hello World", "XMLParser" to "XML Parser", "Item2Count" to "Item 2 Count".
std::string SpaceOnUpper(std::string_view value);

// ---- Regular expressions (see core/regex/regex.h)

bool IsMatch(std::string_view value, std::string_view pattern);
bool IsMatch(std::string_view value, const Core::Regex& regex);
/// The first match's text; empty when nothing matches.
std::string Match(std::string_view value, std::string_view pattern);
std::string Match(std::string_view value, const Core::Regex& regex);
std::vector<Core::Match> Matches(std::string_view value, std::string_view regexPattern,
                                 Core::RegexOptions options = Core::RegexOptions::None);

/// The texts of the matches, found afresh each time a walk starts.
class MatchValueSequence {
 public:
  MatchValueSequence(std::string value, Core::Regex regex) : value_(std::move(value)), regex_(std::move(regex)) {}
  class Iterator {
   public:
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    const std::string& operator*() const { return (*values_)[at_]; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    void operator++(int) { ++at_; }
    bool operator==(std::default_sentinel_t) const { return !values_ || at_ >= values_->size(); }

   private:
    friend class MatchValueSequence;
    explicit Iterator(std::shared_ptr<const std::vector<std::string>> values) : values_(std::move(values)) {}
    std::shared_ptr<const std::vector<std::string>> values_;
    size_t at_ = 0;
  };
  Iterator begin() const;
  std::default_sentinel_t end() const { return {}; }

 private:
  std::string value_;
  Core::Regex regex_;
};

MatchValueSequence MatchValues(std::string_view value, std::string_view regexPattern,
                               Core::RegexOptions options = Core::RegexOptions::None);
/// Every match replaced by `replaceValue`, in which "$1" stands for a group.
std::string ReplaceWith(std::string_view value, std::string_view regexPattern, std::string_view replaceValue,
                        Core::RegexOptions options = Core::RegexOptions::None);
std::vector<std::string> SplitWith(std::string_view value, std::string_view regexPattern,
                                   Core::RegexOptions options = Core::RegexOptions::None);
/// Whether the text holds a decimal digit of any script.
bool IsNumber(std::string_view value);
/// Whether the text is exactly one character from U+4E00 to U+9FA5 (a final line feed allowed).
bool IsChinese(std::string_view value);

// ---- Wildcards: "*" stands for any run of characters, every other character for itself.

bool IsLike(std::string_view value, std::string_view pattern);
bool IsLikeAny(std::string_view value, const TextList& patterns);

// ---- Identifiers

/// 32 hexadecimal digits alone, grouped 8-4-4-4-12 by hyphens, in braces or parentheses, or the braced list of
/// hexadecimal fields ({0x...,0x...,0x...,{0x..,...}}); FormatError otherwise.
Core::Guid ToGuid(std::string_view value);
/// `defaultValue` for empty text and for any failure.
Core::Guid ToGuidSafe(std::string_view value, const Core::Guid& defaultValue = Core::Guid::Empty());

// ---- Encodings

std::vector<uint8_t> GetBytes(std::string_view value, const Encoding& encoding = Encoding::UTF8());
/// The text through `oldEncode` and then `newEncode`: what either cannot hold becomes "?".
std::string Encode(std::string_view value, const Encoding& oldEncode, const Encoding& newEncode);
/// Base64 (standard alphabet, "=" padding, no line breaks) of the text's bytes.
std::string EncodeBase64(std::string_view value, const Encoding& encoding = Encoding::UTF8());
/// The text of Base64-decoded bytes; FormatError for text that is not Base64.
std::string DecodeBase64(std::string_view value, const Encoding& encoding = Encoding::UTF8());
/// A readable memory stream over the text's bytes (no byte-order mark) at its start.
std::unique_ptr<MemoryStream> ToStream(std::string_view value, const Encoding& encoding = Encoding::UTF8());
/// Base64 of the gzip stream of the UTF-8 text.
std::string Compress(std::string_view value);
/// The reverse of `Compress`; FormatError for text that is not Base64, InvalidDataError for bytes that are no gzip
/// stream.
std::string Decompress(std::string_view value);

// ---- Files by path; failures of the file system raise IoError (FileNotFoundError for a missing file).

bool ExistDirectory(std::string_view directoryPath);
bool ExistFile(std::string_view filePath);
/// Creates the directory with its missing parents; the path.
std::string CreateDirectory(std::string_view directoryPath);
/// Deletes the directory when it exists (it must be empty); the path.
std::string DeleteDirectory(std::string_view directoryPath);
std::string DeleteFile(std::string_view filePath);
/// Writes the text as UTF-8 without a byte-order mark, replacing the file through a temporary one; the text.
std::string WriteAllText(std::string_view text, std::string_view saveFilePath);
/// The file's text as UTF-8; a byte-order mark of UTF-8, UTF-16 or UTF-32 picks that encoding and is dropped.
std::string ReadAllText(std::string_view filePath);
std::vector<uint8_t> ReadAllBytes(std::string_view filePath);
/// The lines of `ReadAllText`, split at CR LF, LF or CR.
std::vector<std::string> ReadAllLines(std::string_view filePath);
/// The paths joined by "/": `nextPath` alone when it is absolute; an empty part is skipped.
std::string CombinePath(std::string_view path, std::string_view nextPath);
std::string CombinePaths(std::string_view path, const TextList& paths);

// ---- Markup

/// Each character of the markup-encoded set (controls but escape, quotes, "&", "<", ">", braces and many symbols
/// and letters), or every character with `all`, as "&#code;" of its UTF-16 units; with `replace`, blanks as "&nbsp;".
/// Empty for blank text.
std::string ToHtmlSafe(std::string_view value, bool all = false, bool replace = false);

}  // namespace StringExtension

namespace StringBuilderExtension {

/// Reverses the builder's characters in place.
std::string& Reverse(std::string& builder);
std::string& Clear(std::string& builder);

}  // namespace StringBuilderExtension

}  // namespace Zyn::Extension
