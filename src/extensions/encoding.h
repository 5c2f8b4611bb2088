#pragma once

// Text encodings: between this code base's UTF-8 text and the bytes of another encoding. Encoding never fails:
// invalid UTF-8 reads as U+FFFD, and a character that the encoding cannot hold becomes "?". Decoding never fails
// either: bytes that form no character become U+FFFD. Neither writes nor expects a byte-order mark; `Preamble` gives
// the encoding's own.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zyn::Extension {

class Encoding {
 public:
  enum class Kind : uint8_t { Utf8, Utf16LittleEndian, Utf16BigEndian, Utf32LittleEndian, Ascii, Latin1 };

  /// UTF-8, the default everywhere.
  static const Encoding& UTF8();
  /// UTF-16, little-endian.
  static const Encoding& Unicode();
  static const Encoding& BigEndianUnicode();
  /// UTF-32, little-endian.
  static const Encoding& UTF32();
  /// 7-bit ASCII.
  static const Encoding& ASCII();
  /// ISO-8859-1: the first 256 code points as single bytes.
  static const Encoding& Latin1();
  /// The encoding of a name in any letter case ("utf-8", "utf-16", "unicode", "utf-16be", "utf-32", "us-ascii",
  /// "ascii", "iso-8859-1", "latin1"); null for an unknown name.
  static const Encoding* Find(std::string_view name);

  Kind GetKind() const { return kind_; }
  std::string_view Name() const;
  std::vector<uint8_t> GetBytes(std::string_view text) const;
  std::string GetString(std::span<const uint8_t> bytes) const;
  /// The byte-order mark; empty for ASCII and Latin-1.
  std::span<const uint8_t> Preamble() const;

  bool operator==(const Encoding& other) const { return kind_ == other.kind_; }

 private:
  explicit constexpr Encoding(Kind kind) : kind_(kind) {}
  Kind kind_;
};

}  // namespace Zyn::Extension
