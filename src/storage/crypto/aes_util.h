#pragma once

// AES in CBC mode with zero padding. The key is the UTF-8 bytes of its text (16, 24 or 32 bytes: AES-128, -192,
// -256), the IV the UTF-8 bytes of its text (16 bytes); other sizes raise CryptographicError. A plain length that is a
// multiple of 16 gets no padding, so empty input gives an empty cipher. Deciphering keeps every block and then drops
// all zero bytes at the end, those the plain data ended with too. Cipher bytes travel as Base64 text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zyn::Security::AESUtil {

/// The UTF-8 bytes of the Base64 text of the cipher.
std::vector<uint8_t> Encrypt(std::span<const uint8_t> data, std::string_view key, std::string_view iv);
/// `data` read as UTF-8 Base64 text, then as DecryptInternal.
std::vector<uint8_t> Decrypt(std::span<const uint8_t> data, std::string_view key, std::string_view iv);
/// The Base64 text of the cipher of the text's UTF-8 bytes.
std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv);
/// The UTF-8 text of DecryptInternal.
std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);
/// Base64-decodes, deciphers, drops the zero bytes at the end. A cipher that is no whole number of blocks raises
/// CryptographicError, malformed Base64 FormatError.
std::vector<uint8_t> DecryptInternal(std::string_view data, std::string_view key, std::string_view iv);

/// The bare cipher: CBC over whole 16-byte blocks, no padding added or removed, no Base64. The key is 16, 24 or 32
/// bytes, the IV 16; other sizes, and data that is no whole number of blocks, raise CryptographicError.
std::vector<uint8_t> EncryptBlocks(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                   std::span<const uint8_t> iv);
std::vector<uint8_t> DecryptBlocks(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                   std::span<const uint8_t> iv);

/// With AESKey::DefaultKey() and AESKey::DefaultIV().
std::string Encrypt(std::string_view str);
std::string Decrypt(std::string_view str);
std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes);
std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes);

}  // namespace Zyn::Security::AESUtil

namespace Zyn::Security::AESFileUtil {

/// The files hold Base64 text: text files as UTF-8 without a byte-order mark, replaced whole.
std::string ReadAllText(std::string_view path, std::string_view key, std::string_view iv);
void WriteAllText(std::string_view path, std::string_view text, std::string_view key, std::string_view iv);
std::vector<uint8_t> ReadAllBytes(std::string_view path, std::string_view key, std::string_view iv);
void WriteAllBytes(std::string_view path, std::span<const uint8_t> bytes, std::string_view key, std::string_view iv);

}  // namespace Zyn::Security::AESFileUtil
