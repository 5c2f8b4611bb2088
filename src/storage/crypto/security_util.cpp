#include "storage/crypto/security_util.h"

#include <openssl/rand.h>

#include <vector>

#include "storage/crypto/cipher_support.h"

namespace Zyn::Security::SecurityUtil {

std::string RandHexString(int32_t length) {
  if (length <= 0) return {};
  std::vector<unsigned char> bytes(static_cast<size_t>(length));
  if (RAND_bytes(bytes.data(), length) != 1) Detail::ThrowLibraryError("No random bytes");
  std::string text;
  text.reserve(bytes.size());
  // The low four bits of a uniform byte are uniform.
  for (const unsigned char byte : bytes) text += "0123456789abcdef"[byte & 15];
  return text;
}

}  // namespace Zyn::Security::SecurityUtil
