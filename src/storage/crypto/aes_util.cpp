/*
 * Encrypts and decrypts text, bytes and whole files with AES through OpenSSL. Every path ends in
 * Run, which checks the sizes, pads with zeros and drives one fresh cipher context per call. The
 * keyed overloads wrap Run in Base64 and, on the way back, trim the zeros; the Blocks pair calls
 * it bare. The overloads without a key fetch the cached default key and IV first, and the file
 * functions put a whole-file read or write around the keyed ones.
 */
#include "storage/crypto/aes_util.h"

#include <openssl/evp.h>

#include <memory>

#include "core/errors.h"
#include "extensions/base64.h"
#include "extensions/file_access.h"
#include "extensions/string_extension.h"
#include "storage/crypto/cipher_support.h"
#include "storage/crypto/key_assets.h"

namespace Zyn::Security::AESUtil {

namespace {

// Lets unique_ptr free the context on every way out of Run, the throwing ones included.
struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// The length of `key` alone picks the AES variant, so a key text with characters outside ASCII
// counts by its UTF-8 bytes, not its characters.
std::vector<uint8_t> Run(std::span<const uint8_t> input, std::string_view key, std::string_view iv, bool encrypt) {
  const EVP_CIPHER* cipher = nullptr;
  switch (key.size()) {
    case 16: cipher = EVP_aes_128_cbc(); break;
    case 24: cipher = EVP_aes_192_cbc(); break;
    case 32: cipher = EVP_aes_256_cbc(); break;
    default: throw Core::CryptographicError("Specified key is not a valid size for this algorithm.");
  }
  if (iv.size() != 16) {
    throw Core::CryptographicError(
        "Specified initialization vector (IV) does not match the block size for this "
        "algorithm.");
  }
  // Tested for deciphering only: 17 cipher bytes are refused, while 17 plain bytes are padded to
  // 32 below.
  if (!encrypt && input.size() % 16 != 0) throw Core::CryptographicError("The input data is not a complete block.");
  std::vector<uint8_t> padded(input.begin(), input.end());
  // Rounds up to whole blocks: 20 bytes give 35 / 16 = 2 blocks, so 32; 16 bytes give 31 / 16 = 1,
  // so they stay 16. Cipher input is already whole here and does not change.
  padded.resize((padded.size() + 15) / 16 * 16, 0);
  // Comes after the key and IV checks, so a wrong size raises an error even for empty input.
  if (padded.empty()) return {};

  const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
  std::vector<uint8_t> output(padded.size() + 16);
  int written = 0;
  int last = 0;
  // The order matters: the context is tested before its first use, and padding is switched off
  // once the cipher is set. With the library's own padding left on, enciphering would add a
  // further block and deciphering would reject data that ends in zeros.
  if (!context ||
      EVP_CipherInit_ex(context.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                        reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
      EVP_CipherUpdate(context.get(), output.data(), &written, padded.data(), static_cast<int>(padded.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
    Detail::ThrowLibraryError("AES failed");
  }
  // Cuts off the spare block that the buffer was given beyond the data.
  output.resize(static_cast<size_t>(written + last));
  return output;
}

}  // namespace

std::vector<uint8_t> Encrypt(std::span<const uint8_t> data, std::string_view key, std::string_view iv) {
  return Detail::Bytes(Extension::Base64::Encode(Run(data, key, iv, true)));
}

std::vector<uint8_t> Decrypt(std::span<const uint8_t> data, std::string_view key, std::string_view iv) {
  return DecryptInternal(Detail::Text(data), key, iv);
}

std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv) {
  return Extension::Base64::Encode(Run(Detail::Bytes(data), key, iv, true));
}

std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
  return Detail::Text(DecryptInternal(data, key, iv));
}

std::vector<uint8_t> DecryptInternal(std::string_view data, std::string_view key, std::string_view iv) {
  // A 20-byte text comes out of Run as 32 bytes, and the loop below removes the 12 zeros that were
  // added.
  std::vector<uint8_t> plain = Run(Extension::Base64::Decode(data), key, iv, false);
  while (!plain.empty() && plain.back() == 0) plain.pop_back();
  return plain;
}

namespace {

// Makes no copy, so the result is valid only as long as the bytes behind the span.
std::string_view View(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::vector<uint8_t> EncryptBlocks(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                   std::span<const uint8_t> iv) {
  // Needed here because Run would quietly zero-pad a partial block when enciphering; DecryptBlocks
  // can leave the same check to Run.
  if (data.size() % 16 != 0) throw Core::CryptographicError("The input data is not a complete block.");
  return Run(data, View(key), View(iv), true);
}

std::vector<uint8_t> DecryptBlocks(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                   std::span<const uint8_t> iv) {
  return Run(data, View(key), View(iv), false);
}

std::string Encrypt(std::string_view str) { return Encrypt(str, AESKey::DefaultKey(), AESKey::DefaultIV()); }
std::string Decrypt(std::string_view str) { return Decrypt(str, AESKey::DefaultKey(), AESKey::DefaultIV()); }
std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes) {
  return Encrypt(bytes, AESKey::DefaultKey(), AESKey::DefaultIV());
}
std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes) {
  return Decrypt(bytes, AESKey::DefaultKey(), AESKey::DefaultIV());
}

}  // namespace Zyn::Security::AESUtil

namespace Zyn::Security::AESFileUtil {

std::string ReadAllText(std::string_view path, std::string_view key, std::string_view iv) {
  return AESUtil::Decrypt(std::string_view(Extension::StringExtension::ReadAllText(path)), key, iv);
}

void WriteAllText(std::string_view path, std::string_view text, std::string_view key, std::string_view iv) {
  // The cipher text is complete before the write is called, so a bad key or IV throws with the
  // file untouched.
  Extension::StringExtension::WriteAllText(AESUtil::Encrypt(text, key, iv), path);
}

std::vector<uint8_t> ReadAllBytes(std::string_view path, std::string_view key, std::string_view iv) {
  return AESUtil::Decrypt(std::span<const uint8_t>(Extension::StringExtension::ReadAllBytes(path)), key, iv);
}

void WriteAllBytes(std::string_view path, std::span<const uint8_t> bytes, std::string_view key, std::string_view iv) {
  const std::vector<uint8_t> cipher = AESUtil::Encrypt(bytes, key, iv);
  Extension::FileAccess::WriteAllBytes(std::string(path), cipher);
}

}  // namespace Zyn::Security::AESFileUtil
