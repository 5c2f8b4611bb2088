/*
 * Turns bytes into Base64 text and back through 24-bit groups: three bytes on one side, four 6-bit
 * values on the other. The encoder's alphabet and ValueOf must stay exact inverses of each other.
 * Decoding failures all leave through Fail, so a caller gets the full result or an exception.
 */
#include "extensions/base64.h"

#include "core/errors.h"

namespace Zyn::Extension::Base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Also gives -1 for '=', which is how padding anywhere but at the end gets rejected.
int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

[[noreturn]] void Fail() {
  throw Core::FormatError(
      "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
      "characters, or an illegal character among the padding characters.");
}

}  // namespace

std::string Encode(std::span<const uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) text += kAlphabet[(group >> shift) & 63];
  }
  if (const size_t rest = bytes.size() - i; rest > 0) {
    // One or two bytes are left, and the absent ones count as zero bits. The single byte 0x41
    // gives the values 16 and 16, so "QQ==".
    const uint32_t group = (uint32_t(bytes[i]) << 16) | (rest == 2 ? uint32_t(bytes[i + 1]) << 8 : 0);
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::vector<uint8_t> Decode(std::string_view text) {
  std::string clean;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
  }
  // Measured after blanks are dropped, so wrapped text still counts in fours.
  if (clean.size() % 4 != 0) Fail();
  size_t padding = 0;
  while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=') ++padding;
  std::vector<uint8_t> bytes;
  bytes.reserve(clean.size() / 4 * 3);
  for (size_t i = 0; i < clean.size(); i += 4) {
    uint32_t group = 0;
    for (size_t j = 0; j < 4; ++j) {
      const size_t at = i + j;
      int value;
      if (at >= clean.size() - padding) {
        if (clean[at] != '=') Fail();
        value = 0;
      } else if ((value = ValueOf(clean[at])) < 0) {
        Fail();
      }
      group = (group << 6) | static_cast<uint32_t>(value);
    }
    bytes.push_back(static_cast<uint8_t>(group >> 16));
    bytes.push_back(static_cast<uint8_t>(group >> 8));
    bytes.push_back(static_cast<uint8_t>(group));
  }
  // Padding was decoded as zero bits, so its bytes are cut here: "QQ==" yields 0x41, 0, 0 and
  // keeps only 0x41.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace Zyn::Extension::Base64
