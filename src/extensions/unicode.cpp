/*
 * Classifies and maps code points through ICU, with a range check ahead of ICU calls. The string
 * mappings run a decode, map and append loop over UTF-8, in which Decode reports how far to move
 * on. Malformed input does not stop that loop; it comes out as U+FFFD.
 */
#include "extensions/unicode.h"

#include <unicode/uchar.h>

#include "core/text/utf.h"

namespace Zyn::Extension::Unicode {
namespace {

bool Valid(char32_t c) { return c <= 0x10FFFF; }

int8_t Category(char32_t c) {
  return Valid(c) ? u_charType(static_cast<UChar32>(c)) : static_cast<int8_t>(U_UNASSIGNED);
}

bool InMask(char32_t c, uint32_t mask) { return Valid(c) && (U_MASK(Category(c)) & mask) != 0; }

template <class Map>
std::string MapEach(std::string_view text, Map map) {
  std::string mapped;
  mapped.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    const char32_t c = Decode(text, at, length);
    Core::AppendUtf8(mapped, map(c));
    // Decode reports at least one byte even for invalid input, so the loop moves on and ends.
    at += length;
  }
  return mapped;
}

}  // namespace

bool IsControl(char32_t c) { return Category(c) == U_CONTROL_CHAR; }
bool IsDigit(char32_t c) { return Category(c) == U_DECIMAL_DIGIT_NUMBER; }
bool IsLetter(char32_t c) { return InMask(c, U_GC_L_MASK); }
bool IsLower(char32_t c) { return Category(c) == U_LOWERCASE_LETTER; }
bool IsUpper(char32_t c) { return Category(c) == U_UPPERCASE_LETTER; }
bool IsPunctuation(char32_t c) { return InMask(c, U_GC_P_MASK); }
bool IsSymbol(char32_t c) { return InMask(c, U_GC_S_MASK); }
bool IsSeparator(char32_t c) { return InMask(c, U_GC_Z_MASK); }
bool IsMark(char32_t c) { return InMask(c, U_GC_M_MASK); }
// The listed controls have category Cc, which the separator mask does not cover, so they are
// tested by number.
bool IsWhiteSpace(char32_t c) { return (c >= 9 && c <= 13) || c == 0x85 || IsSeparator(c); }

char32_t ToUpper(char32_t c) { return Valid(c) ? static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))) : c; }
char32_t ToLower(char32_t c) { return Valid(c) ? static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))) : c; }
char32_t ToTitle(char32_t c) { return Valid(c) ? static_cast<char32_t>(u_totitle(static_cast<UChar32>(c))) : c; }

std::string ToUpper(std::string_view text) {
  return MapEach(text, [](char32_t c) { return ToUpper(c); });
}
std::string ToLower(std::string_view text) {
  return MapEach(text, [](char32_t c) { return ToLower(c); });
}

// `at` must be below `text.size()`, since the lead byte is read unchecked. `length` stays 1 on
// each failing path, so a caller resumes at the next byte.
char32_t Decode(std::string_view text, size_t at, size_t& length) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  length = 1;
  if (lead < 0x80) return lead;
  size_t count;
  char32_t c;
  char32_t minimum;
  // C0 and C1 could only start overlong forms, so two-byte leads begin at C2. For C3 A9, the lead
  // gives 3 and the next byte 0x29, so c = (3 << 6) | 0x29 = 0xE9.
  if (lead >= 0xC2 && lead <= 0xDF) {
    count = 2, c = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    count = 3, c = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    count = 4, c = lead & 0x07, minimum = 0x10000;
  } else {
    return 0xFFFD;
  }
  if (at + count > text.size()) return 0xFFFD;
  for (size_t i = 1; i < count; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  // `minimum` rejects overlong forms such as E0 80 80, which decodes to 0; ED A0 80 gives the
  // surrogate 0xD800 and is rejected too.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
  length = count;
  return c;
}

}  // namespace Zyn::Extension::Unicode
