/*
 * Turns UTF-8 text into the bytes of an encoding and back, with the stored kind alone choosing the
 * branch. Going out, the text is split into code points, which are then written as bytes or as
 * units in the right byte order. Coming back, units or bytes are read, checked and appended as
 * UTF-8. UTF-8 itself skips the code point step and is only sanitized, in both directions. The
 * encodings are constant function-local objects and the name lookup hands out pointers to them, so
 * a caller has nothing to free.
 */
#include "extensions/encoding.h"

#include <array>
#include <cctype>

#include "core/text/utf.h"
#include "extensions/unicode.h"

namespace Zyn::Extension {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decode reports through length how many bytes it consumed, and the loop advances by that much, so
// it ends only if each call consumes at least one. One reserved slot per byte is enough for valid
// text, where a code point takes one to four bytes.
std::u32string CodePoints(std::string_view text) {
  std::u32string points;
  points.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    points.push_back(Unicode::Decode(text, at, length));
    at += length;
  }
  return points;
}

// Writes the low width bytes of the unit; higher bits are dropped by the cast. For 0x20AC and
// width 2, big-endian shifts by 8 then 0 and gives 20 AC, little-endian shifts by 0 then 8 and
// gives AC 20.
void PutUnit(std::vector<uint8_t>& bytes, uint32_t unit, int width, bool bigEndian) {
  for (int i = 0; i < width; ++i) {
    const int shift = bigEndian ? 8 * (width - 1 - i) : 8 * i;
    bytes.push_back(static_cast<uint8_t>(unit >> shift));
  }
}

// The inverse of PutUnit. It checks no bounds, so the caller must ensure that at + width does not
// pass the end.
uint32_t GetUnit(std::span<const uint8_t> bytes, size_t at, int width, bool bigEndian) {
  uint32_t unit = 0;
  for (int i = 0; i < width; ++i) {
    const int shift = bigEndian ? 8 * (width - 1 - i) : 8 * i;
    unit |= static_cast<uint32_t>(bytes[at + static_cast<size_t>(i)]) << shift;
  }
  return unit;
}

std::string Utf16ToText(std::span<const uint8_t> bytes, bool bigEndian) {
  std::string text;
  const size_t units = bytes.size() / 2;
  for (size_t i = 0; i < units; ++i) {
    const uint32_t unit = GetUnit(bytes, 2 * i, 2, bigEndian);
    // A high surrogate forms a character only with a low one right after it: D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra increment then skips the low half.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
      const uint32_t low = GetUnit(bytes, 2 * (i + 1), 2, bigEndian);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        Core::AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    // A surrogate that gets here has no partner. Only this unit is replaced, so the unit after a
    // lone high surrogate is still decoded by itself.
    Core::AppendUtf8(text, (unit >= 0xD800 && unit <= 0xDFFF) ? kReplacement : unit);
  }
  // The unit count rounds down, so an odd last byte is not seen by the loop: 5 bytes give two
  // units and then one U+FFFD.
  if (bytes.size() % 2 != 0) Core::AppendUtf8(text, kReplacement);
  return text;
}

}  // namespace

const Encoding& Encoding::UTF8() {
  static constexpr Encoding encoding(Kind::Utf8);
  return encoding;
}
const Encoding& Encoding::Unicode() {
  static constexpr Encoding encoding(Kind::Utf16LittleEndian);
  return encoding;
}
const Encoding& Encoding::BigEndianUnicode() {
  static constexpr Encoding encoding(Kind::Utf16BigEndian);
  return encoding;
}
const Encoding& Encoding::UTF32() {
  static constexpr Encoding encoding(Kind::Utf32LittleEndian);
  return encoding;
}
const Encoding& Encoding::ASCII() {
  static constexpr Encoding encoding(Kind::Ascii);
  return encoding;
}
const Encoding& Encoding::Latin1() {
  static constexpr Encoding encoding(Kind::Latin1);
  return encoding;
}

const Encoding* Encoding::Find(std::string_view name) {
  std::string lower;
  // std::tolower is undefined for negative values other than EOF, which a plain char above 0x7F
  // can be, hence the cast to unsigned char.
  for (const char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (lower == "utf-8" || lower == "utf8") return &UTF8();
  if (lower == "utf-16" || lower == "utf-16le" || lower == "unicode") return &Unicode();
  if (lower == "utf-16be" || lower == "unicodefffe") return &BigEndianUnicode();
  if (lower == "utf-32" || lower == "utf-32le") return &UTF32();
  if (lower == "us-ascii" || lower == "ascii") return &ASCII();
  if (lower == "iso-8859-1" || lower == "latin1") return &Latin1();
  return nullptr;
}

std::string_view Encoding::Name() const {
  switch (kind_) {
    case Kind::Utf8: return "utf-8";
    case Kind::Utf16LittleEndian: return "utf-16";
    case Kind::Utf16BigEndian: return "utf-16BE";
    case Kind::Utf32LittleEndian: return "utf-32";
    case Kind::Ascii: return "us-ascii";
    case Kind::Latin1: return "iso-8859-1";
  }
  return {};
}

std::vector<uint8_t> Encoding::GetBytes(std::string_view text) const {
  std::vector<uint8_t> bytes;
  if (kind_ == Kind::Utf8) {
    const std::string clean = Core::SanitizeUtf8(text);
    return std::vector<uint8_t>(clean.begin(), clean.end());
  }
  for (const char32_t c : CodePoints(text)) {
    switch (kind_) {
      case Kind::Utf16LittleEndian:
      case Kind::Utf16BigEndian: {
        const bool big = kind_ == Kind::Utf16BigEndian;
        if (c >= 0x10000) {
          // The reverse of the pairing in Utf16ToText: 0x1F600 less 0x10000 is 0xF600, whose upper
          // bits 0x3D give D83D and whose low ten bits 0x200 give DE00.
          PutUnit(bytes, 0xD800 + ((c - 0x10000) >> 10), 2, big);
          PutUnit(bytes, 0xDC00 + ((c - 0x10000) & 0x3FF), 2, big);
        } else {
          PutUnit(bytes, c, 2, big);
        }
        break;
      }
      case Kind::Utf32LittleEndian: PutUnit(bytes, c, 4, false); break;
      // The replacement is made per code point, not per UTF-8 byte, so a character of several
      // bytes becomes a single question mark.
      case Kind::Ascii: bytes.push_back(c < 0x80 ? static_cast<uint8_t>(c) : uint8_t{'?'}); break;
      case Kind::Latin1: bytes.push_back(c < 0x100 ? static_cast<uint8_t>(c) : uint8_t{'?'}); break;
      // Not reached, because UTF-8 has already returned above; the case keeps the switch complete.
      case Kind::Utf8: break;
    }
  }
  return bytes;
}

std::string Encoding::GetString(std::span<const uint8_t> bytes) const {
  std::string text;
  switch (kind_) {
    case Kind::Utf8:
      return Core::SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    case Kind::Utf16LittleEndian: return Utf16ToText(bytes, false);
    case Kind::Utf16BigEndian: return Utf16ToText(bytes, true);
    case Kind::Utf32LittleEndian:
      for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        const uint32_t c = GetUnit(bytes, at, 4, false);
        Core::AppendUtf8(text, (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) ? kReplacement : c);
      }
      if (bytes.size() % 4 != 0) Core::AppendUtf8(text, kReplacement);
      return text;
    case Kind::Ascii:
      for (const uint8_t b : bytes) Core::AppendUtf8(text, b < 0x80 ? b : kReplacement);
      return text;
    case Kind::Latin1:
      // A Latin-1 byte is its own code point, so no value needs replacing: 0xE9 becomes U+00E9,
      // two bytes in UTF-8.
      for (const uint8_t b : bytes) Core::AppendUtf8(text, b);
      return text;
  }
  return text;
}

std::span<const uint8_t> Encoding::Preamble() const {
  // The returned span points into these arrays, so they must be static to outlive the call.
  static constexpr std::array<uint8_t, 3> utf8{0xEF, 0xBB, 0xBF};
  static constexpr std::array<uint8_t, 2> utf16le{0xFF, 0xFE};
  static constexpr std::array<uint8_t, 2> utf16be{0xFE, 0xFF};
  // The first two bytes equal the whole UTF-16 little-endian mark, so code that detects an
  // encoding by its mark must test this longer one first.
  static constexpr std::array<uint8_t, 4> utf32le{0xFF, 0xFE, 0x00, 0x00};
  switch (kind_) {
    case Kind::Utf8: return utf8;
    case Kind::Utf16LittleEndian: return utf16le;
    case Kind::Utf16BigEndian: return utf16be;
    case Kind::Utf32LittleEndian: return utf32le;
    default: return {};
  }
}

}  // namespace Zyn::Extension
