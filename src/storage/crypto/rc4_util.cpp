/*
 * Scrambles text by XORing each UTF-16 unit with a byte stream. The stream depends on the key and
 * the position, not on the data, which is why a second pass undoes the first.
 */
#include "storage/crypto/rc4_util.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/errors.h"
#include "core/text/utf.h"
#include "storage/crypto/key_assets.h"

namespace Zyn::Security::RC4Util {

std::u16string RC4Encode(std::u16string_view input, std::u16string_view key) {
  if (key.empty()) throw Core::ArgumentError("The key must hold at least one character.", "key");
  std::array<uint8_t, 256> s;
  for (int i = 0; i < 256; ++i) s[i] = static_cast<uint8_t>(i);
  unsigned j = 0;
  for (unsigned i = 0; i < 256; ++i) {
    // Key units count modulo 256. With the key "A" (65), j is 65 after i = 0, then 65 + 65 + 1 =
    // 131.
    j = (j + key[i % key.size()] + s[i]) % 256;
    std::swap(s[i], s[j]);
  }
  std::u16string output;
  output.reserve(input.size());
  for (size_t p = 0; p < input.size(); ++p) {
    const unsigned i = p % 256;
    j = (j + s[i]) % 256;
    std::swap(s[i], s[j]);
    output += static_cast<char16_t>(input[p] ^ s[(s[i] + s[j]) % 256]);
  }
  return output;
}

// The UTF-8 length can change: unit 0x41 XORed with 0x80 gives 0xC1, two bytes instead of one.
std::string Encrypt(std::string_view data, std::string_view key) {
  return Core::Utf16ToUtf8(RC4Encode(Core::Utf8ToUtf16(data), Core::Utf8ToUtf16(key)));
}

std::string Decrypt(std::string_view data, std::string_view key) { return Encrypt(data, key); }

std::string Encrypt(std::string_view str) { return Encrypt(str, RC4Key::DefaultKey()); }
std::string Decrypt(std::string_view str) { return Decrypt(str, RC4Key::DefaultKey()); }

}  // namespace Zyn::Security::RC4Util
