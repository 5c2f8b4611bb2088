#pragma once

// DES in CBC mode with PKCS#7 padding (1 to 8 bytes, checked when deciphering). Key and IV are the ASCII bytes of
// their texts (a character above 127 gives "?"), 8 bytes each; other sizes and the weak and semi-weak keys raise
// CryptographicError, as does damaged padding.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zyn::Security::DESUtil {

/// The Base64 text of the cipher of the text's UTF-8 bytes.
std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
/// Base64-decodes, deciphers, gives the UTF-8 text.
std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);
/// The raw cipher bytes.
std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes, std::string_view key, std::string_view iv);
std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes, std::string_view key, std::string_view iv);

/// With DESKey::DefaultKey() and DESKey::DefaultIV().
std::string Encrypt(std::string_view str);
std::string Decrypt(std::string_view str);
std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes);
std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes);

}  // namespace Zyn::Security::DESUtil

namespace Zyn::Security::DESFileUtil {

/// A text file holds Base64 text (UTF-8 without a byte-order mark), a byte file the raw cipher bytes.
std::string ReadAllText(std::string_view path, std::string_view key, std::string_view iv);
void WriteAllText(std::string_view path, std::string_view text, std::string_view key, std::string_view iv);
std::vector<uint8_t> ReadAllBytes(std::string_view path, std::string_view key, std::string_view iv);
void WriteAllBytes(std::string_view path, std::span<const uint8_t> bytes, std::string_view key, std::string_view iv);

}  // namespace Zyn::Security::DESFileUtil
