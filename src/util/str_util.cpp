/*
 * Validates, compares, splits, joins and re-maps UTF-8 text, keeping no state between calls. The
 * two numeric splitters share one cutter and differ only in the parser they run on each piece. The
 * two width conversions share one loop that decodes a character, maps it and encodes it again.
 * Float parsing and joining read the current number format at the time of the call, so their
 * results follow the device's settings.
 */
#include "util/str_util.h"

#include "core/text/number_format.h"
#include "core/text/number_text.h"
#include "core/text/utf.h"
#include "extensions/unicode.h"

namespace Zyn::Util::StrUtil {
namespace {

/// The parts of `str` between the `split` characters.
std::vector<std::string_view> Parts(std::string_view str, char split) {
  // The parts are views into `str`, so they must not outlive the text behind it.
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at; (at = str.find(split, start)) != std::string_view::npos; start = at + 1) {
    parts.push_back(str.substr(start, at - start));
  }
  // The tail is pushed even when empty, so n separators give n + 1 parts: "1,,2" yields "1", ""
  // and "2", and an empty text yields one empty part.
  parts.push_back(str.substr(start));
  return parts;
}

template <class F>
std::string MapCharacters(std::string_view input, F map) {
  // The reserve is only a first guess: a one-byte 'A' becomes the three-byte U+FF21 in the
  // full-width form, and the string then grows.
  std::string result;
  result.reserve(input.size());
  for (size_t at = 0; at < input.size();) {
    size_t length = 0;
    const char32_t c = Extension::Unicode::Decode(input, at, length);
    Core::AppendUtf8(result, map(c));
    // Steps by the byte length that Decode reported, so that `at` stays on the first byte of a
    // character.
    at += length;
  }
  return result;
}

}  // namespace

bool IsValid(const std::optional<std::string>& str) {
  if (!str) return false;
  for (size_t at = 0; at < str->size();) {
    size_t length = 0;
    if (!Extension::Unicode::IsWhiteSpace(Extension::Unicode::Decode(*str, at, length))) return true;
    at += length;
  }
  return false;
}

bool Equals(const std::optional<std::string>& str1, const std::optional<std::string>& str2) {
  if (!str1) return !str2;
  return str2 && *str1 == *str2;
}

std::vector<int> SplitToInt(std::string_view str, char split) {
  std::vector<int> values;
  for (std::string_view part : Parts(str, split)) values.push_back(Core::ParseInt<int>(part));
  return values;
}

std::vector<float> SplitToFloat(std::string_view str, char split) {
  std::vector<float> values;
  for (std::string_view part : Parts(str, split)) {
    values.push_back(Core::ParseFloat(part, Core::NumberStyles::Float, Core::NumberFormat::Current()));
  }
  return values;
}

std::string ArrayToString(std::span<const Core::FormatArg> array, std::string_view split) {
  std::string text;
  for (size_t i = 0; i < array.size(); ++i) {
    if (i > 0) text += split;
    array[i].AppendTo(text, {}, Core::NumberFormat::Current());
  }
  return text;
}

std::string ToSBC(std::string_view input) {
  return MapCharacters(input, [](char32_t c) -> char32_t {
    if (c == U' ') return U'\u3000';
    // 'A' (0x41) becomes 0xFF21 and '~' (0x7E) becomes 0xFF5E, the upper end of the range that
    // ToDBC moves back.
    return c < 127 ? c + 0xFEE0 : c;
  });
}

std::string ToDBC(std::string_view input) {
  return MapCharacters(input, [](char32_t c) -> char32_t {
    if (c == U'\u3000') return U' ';
    return c >= 0xFF01 && c <= 0xFF5E ? c - 0xFEE0 : c;
  });
}

}  // namespace Zyn::Util::StrUtil
