/*
 * Joins the Base64 codec to the shared text and byte conversions.
 */
#include "storage/crypto/base64_util.h"

#include "extensions/base64.h"
#include "storage/crypto/cipher_support.h"

namespace Zyn::Security::Base64Util {

std::string Encode(std::string_view str) { return Extension::Base64::Encode(Detail::Bytes(str)); }

// Bytes that are not valid UTF-8 come back replaced, so use this for text only.
std::string Decode(std::string_view str) { return Detail::Text(Extension::Base64::Decode(str)); }

}  // namespace Zyn::Security::Base64Util
