/*
 * Computes MD5 digests of bytes, text and files as hexadecimal text, and derives a short code from
 * one. The GetMd5 overloads and the file version each feed a Digest of their own; GetShortMd5
 * builds on the text overload.
 */
#include "storage/crypto/md5_util.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>

#include "core/errors.h"
#include "storage/crypto/cipher_support.h"

namespace Zyn::Security::MD5Util {

namespace {

struct ContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// One running digest: Add may be called repeatedly, then Hex once, since finishing ends the
// context.
class Digest {
 public:
  Digest() : context_(EVP_MD_CTX_new()) {
    if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) != 1) Detail::ThrowLibraryError("No MD5");
  }
  void Add(const void* data, size_t size) {
    if (EVP_DigestUpdate(context_.get(), data, size) != 1) Detail::ThrowLibraryError("MD5 failed");
  }
  std::string Hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context_.get(), digest, &length) != 1) Detail::ThrowLibraryError("MD5 failed");
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
      // High half first, so the byte 0x3A gives "3a".
      text += "0123456789abcdef"[digest[i] >> 4];
      text += "0123456789abcdef"[digest[i] & 15];
    }
    return text;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, ContextDeleter> context_;
};

}  // namespace

std::string GetMd5(std::span<const uint8_t> bytes) {
  Digest digest;
  digest.Add(bytes.data(), bytes.size());
  return digest.Hex();
}

std::string GetMd5(std::string_view str) {
  Digest digest;
  digest.Add(str.data(), str.size());
  return digest.Hex();
}

std::string GetMd5FormFile(std::string_view filePath) {
  std::ifstream file{std::string(filePath), std::ios::binary};
  if (!file) throw Core::FileNotFoundError("Could not find file '" + std::string(filePath) + "'.");
  Digest digest;
  // The last read is usually short and fails, yet its bytes count: a 10000-byte file adds 8192,
  // then 1808, and the next read gets nothing and ends the loop.
  char buffer[8192];
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) digest.Add(buffer, static_cast<size_t>(file.gcount()));
  // Reaching the end also sets the fail state, so only `bad` tells a read error apart.
  if (file.bad()) throw Core::IoError("Could not read file '" + std::string(filePath) + "'.");
  return digest.Hex();
}

std::string GetShortMd5(std::string_view str) {
  const std::string hex = GetMd5(str);
  // Eight digits are 32 bits. A digest starting "ffffffff" reads as -1, so the absolute value is 1
  // and the code "000001".
  const uint32_t bits = static_cast<uint32_t>(std::stoul(hex.substr(0, 8), nullptr, 16));
  // The absolute value of the signed reading, wrapping, so the most negative value stays as it is.
  const uint32_t absolute = (bits & 0x80000000u) ? 0u - bits : bits;
  const uint32_t low = absolute & 0x3FFFFFFFu;
  static constexpr std::string_view Alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string code;
  // Shifts 25 down to 0 give six groups: 33 is 1 * 32 + 1 and yields "000011". A group is at most
  // 31, so "w" to "z" never appear.
  for (int shift = 25; shift >= 0; shift -= 5) code += Alphabet[(low >> shift) & 31];
  return code;
}

}  // namespace Zyn::Security::MD5Util
