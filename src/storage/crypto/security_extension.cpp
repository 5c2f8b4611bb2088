/*
 * Forwards each text to the one-argument form of the matching cipher utility, which supplies the
 * default key. Nothing is caught here, so errors reach the caller. The RSA pair uses two different
 * keys, so text encrypted with the public key needs the matching private key to be read.
 */
#include "storage/crypto/security_extension.h"

#include "storage/crypto/aes_util.h"
#include "storage/crypto/des_util.h"
#include "storage/crypto/rc4_util.h"
#include "storage/crypto/rsa_util.h"

namespace SecurityExtension {

using namespace Zyn::Security;

std::string EncryptAES(std::string_view str) { return AESUtil::Encrypt(str); }
std::string DecryptAES(std::string_view str) { return AESUtil::Decrypt(str); }
std::string EncryptDES(std::string_view str) { return DESUtil::Encrypt(str); }
std::string DecryptDES(std::string_view str) { return DESUtil::Decrypt(str); }
std::string EncryptRC4(std::string_view str) { return RC4Util::Encrypt(str); }
std::string DecryptRC4(std::string_view str) { return RC4Util::Decrypt(str); }
std::string EncryptRSA(std::string_view str) { return RSAUtil::Encrypt(str); }
std::string DecryptRSA(std::string_view str) { return RSAUtil::Decrypt(str); }

}  // namespace SecurityExtension
