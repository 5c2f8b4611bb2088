#include "core/text/utf.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace Core {

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Calls visit(codePoint, begin, end) for each character of valid UTF-8, with its byte range.
template <class Visit>
void ForEachCharacter(std::string_view valid, Visit&& visit) {
  const char* it = valid.data();
  const char* end = it + valid.size();
  while (it != end) {
    const char* begin = it;
    const auto codePoint = static_cast<char32_t>(utf8::unchecked::next(it));
    if (!visit(codePoint, begin, it)) return;
  }
}

}  // namespace

bool IsValidUtf8(std::string_view text) { return IsAscii(text) || utf8::is_valid(text.begin(), text.end()); }

std::string SanitizeUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string repaired;
  repaired.reserve(text.size() + 8);
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired), 0xFFFDu);
  return repaired;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
  utf8::unchecked::append(static_cast<uint32_t>(codePoint), std::back_inserter(text));
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string units;
  if (IsAscii(text)) {
    units.assign(text.begin(), text.end());
    return units;
  }
  const std::string valid = SanitizeUtf8(text);
  units.reserve(valid.size());
  utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  return units;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    if (unit < 0x80) {
      result.push_back(static_cast<char>(unit));
    } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
               text[i + 1] <= 0xDFFF) {
      AppendUtf8(result, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(result, unit);  // a lone surrogate becomes U+FFFD there
    }
  }
  return result;
}

size_t Utf16Length(std::string_view text) {
  if (IsAscii(text)) return text.size();
  const std::string valid = SanitizeUtf8(text);
  size_t length = 0;
  ForEachCharacter(valid, [&](char32_t codePoint, const char*, const char*) {
    length += codePoint > 0xFFFF ? 2 : 1;
    return true;
  });
  return length;
}

std::string Utf16Substring(std::string_view text, size_t start, size_t count) {
  if (IsAscii(text)) {
    if (start >= text.size()) return {};
    return std::string(text.substr(start, count));
  }
  if (count == 0) return {};
  const std::string valid = SanitizeUtf8(text);
  const size_t end = count > SIZE_MAX - start ? SIZE_MAX : start + count;
  const char* first = nullptr;
  const char* last = nullptr;
  size_t unit = 0;
  ForEachCharacter(valid, [&](char32_t codePoint, const char* begin, const char* finish) {
    const size_t next = unit + (codePoint > 0xFFFF ? 2 : 1);
    if (unit >= end) return false;
    if (next > start) {  // the character overlaps the range, so all of it is kept
      if (!first) first = begin;
      last = finish;
    }
    unit = next;
    return true;
  });
  if (!first) return {};
  return std::string(first, last);
}

}  // namespace Core
