/*
 * Encrypts and decrypts text, bytes and whole files with DES through OpenSSL. Every path ends in
 * Run, which turns the key and IV texts into bytes, checks them, and only then loads the providers
 * and runs the cipher. The text overloads add Base64 around Run, the byte overloads pass its raw
 * result on. The overloads without a key fetch the cached default key and IV first.
 */
#include "storage/crypto/des_util.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "core/errors.h"
#include "extensions/base64.h"
#include "extensions/file_access.h"
#include "extensions/string_extension.h"
#include "storage/crypto/cipher_support.h"
#include "storage/crypto/key_assets.h"

namespace Zyn::Security::DESUtil {

namespace {

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
// A fetched cipher is reference-counted and must be released, unlike the built-in ones that
// functions such as EVP_aes_128_cbc return.
struct CipherDeleter {
  void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};

// The weak and semi-weak keys of DES, compared without their parity bits.
bool IsWeakKey(const std::vector<uint8_t>& key) {
  static constexpr std::array<uint64_t, 16> Weak = {
      0x0101010101010101, 0xFEFEFEFEFEFEFEFE, 0xE0E0E0E0F1F1F1F1, 0x1F1F1F1F0E0E0E0E,
      0x01FE01FE01FE01FE, 0xFE01FE01FE01FE01, 0x1FE01FE00EF10EF1, 0xE01FE01FF10EF10E,
      0x01E001E001F101F1, 0xE001E001F101F101, 0x1FFE1FFE0EFE0EFE, 0xFE1FFE1FFE0EFE0E,
      0x011F011F010E010E, 0x1F011F010E010E01, 0xE0FEE0FEF1FEF1FE, 0xFEE0FEE0FEF1FEF1,
  };
  uint64_t value = 0;
  // Packs the bytes with the first one at the top. Only eight fit, so the caller must have checked
  // the length: a ninth byte would push the first one out.
  for (const uint8_t byte : key) value = (value << 8) | byte;
  constexpr uint64_t Parity = 0x0101010101010101;
  for (const uint64_t weak : Weak) {
    // Setting the lowest bit of each byte on both sides hides it from the comparison: 0x1E and
    // 0x1F both become 0x1F. DES ignores that bit, so such keys encipher alike.
    if ((value | Parity) == (weak | Parity)) return true;
  }
  return false;
}

// Throws for bad arguments before the library is touched, and for library failures after that.
std::vector<uint8_t> Run(std::span<const uint8_t> input, std::string_view keyText, std::string_view ivText,
                         bool encrypt) {
  // The size check below sees the converted bytes, so it counts characters: a text of seven ASCII
  // letters and one "é" is 9 bytes in UTF-8 but 8 here, and passes.
  const std::vector<uint8_t> key = Detail::AsciiBytes(keyText);
  const std::vector<uint8_t> iv = Detail::AsciiBytes(ivText);
  if (key.size() != 8) throw Core::CryptographicError("Specified key is not a valid size for this algorithm.");
  if (iv.size() != 8) {
    throw Core::CryptographicError(
        "Specified initialization vector (IV) does not match the block size for this "
        "algorithm.");
  }
  // Must follow the length check, which IsWeakKey relies on.
  if (IsWeakKey(key)) throw Core::CryptographicError("Specified key is a known weak key for 'DES' and cannot be used.");
  // Plain data may have any length, since the library pads it.
  if (!encrypt && input.size() % 8 != 0) throw Core::CryptographicError("The input data is not a complete block.");

  // Has to come before the fetch, which finds DES only in the loaded legacy provider.
  Detail::EnsureProviders();
  const std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher(EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr));
  if (!cipher) Detail::ThrowLibraryError("DES is not available");
  const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
  // Leaves room for the padding, which adds a full block when the data already ends on one: 16
  // plain bytes give 24 cipher bytes, and the buffer holds 32.
  std::vector<uint8_t> output(input.size() + 16);
  int written = 0;
  int last = 0;
  // The padding setting is left at the library's default, PKCS#7, which is what the final step
  // adds or checks.
  if (!context ||
      EVP_CipherInit_ex(context.get(), cipher.get(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1 ||
      EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    Detail::ThrowLibraryError("DES failed");
  }
  // Kept apart from the calls above because, when deciphering, this is the step that checks the
  // padding. A wrong key usually shows here too, as bad padding.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
    if (!encrypt) throw Core::CryptographicError("Padding is invalid and cannot be removed.");
    Detail::ThrowLibraryError("DES failed");
  }
  // Drops the unused end of the buffer; after deciphering, the padding is not counted in `last`.
  output.resize(static_cast<size_t>(written + last));
  return output;
}

}  // namespace

std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
  return Extension::Base64::Encode(Run(Detail::Bytes(text), key, iv, true));
}

// Deciphered bytes that are not valid UTF-8 come back replaced; the byte overload returns them
// unchanged.
std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
  return Detail::Text(Run(Extension::Base64::Decode(text), key, iv, false));
}

// No Base64 here, unlike the AES byte overload, so the two formats differ by more than the cipher.
std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes, std::string_view key, std::string_view iv) {
  return Run(bytes, key, iv, true);
}

std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes, std::string_view key, std::string_view iv) {
  return Run(bytes, key, iv, false);
}

std::string Encrypt(std::string_view str) { return Encrypt(str, DESKey::DefaultKey(), DESKey::DefaultIV()); }
std::string Decrypt(std::string_view str) { return Decrypt(str, DESKey::DefaultKey(), DESKey::DefaultIV()); }
std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes) {
  return Encrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}
std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes) {
  return Decrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}

}  // namespace Zyn::Security::DESUtil

namespace Zyn::Security::DESFileUtil {

std::string ReadAllText(std::string_view path, std::string_view key, std::string_view iv) {
  return DESUtil::Decrypt(std::string_view(Extension::StringExtension::ReadAllText(path)), key, iv);
}

void WriteAllText(std::string_view path, std::string_view text, std::string_view key, std::string_view iv) {
  Extension::StringExtension::WriteAllText(DESUtil::Encrypt(text, key, iv), path);
}

std::vector<uint8_t> ReadAllBytes(std::string_view path, std::string_view key, std::string_view iv) {
  return DESUtil::Decrypt(std::span<const uint8_t>(Extension::StringExtension::ReadAllBytes(path)), key, iv);
}

void WriteAllBytes(std::string_view path, std::span<const uint8_t> bytes, std::string_view key, std::string_view iv) {
  // Finished before the file is written, so an error from the cipher leaves an existing file as it
  // was.
  const std::vector<uint8_t> cipher = DESUtil::Encrypt(bytes, key, iv);
  Extension::FileAccess::WriteAllBytes(std::string(path), cipher);
}

}  // namespace Zyn::Security::DESFileUtil
