#pragma once

// RSA with PKCS#1 v1.5: encryption (type 2 padding, so at most the modulus bytes less 11 fit) and SHA-256 signatures.
// Keys are XML texts: <RSAKeyValue> holding <Modulus> and <Exponent>, and for a private key also <P>, <Q>, <DP>,
// <DQ>, <InverseQ> and <D>, each the Base64 text of a big-endian unsigned integer. Each call reads its key anew. A
// malformed key, a text too long for the modulus, a wrong cipher, or a missing private part raise
// CryptographicError; SignCheck answers false for every error.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zyn::Security::RSAUtil {

/// The Base64 text of the cipher of the text's UTF-8 bytes.
std::string Encrypt(std::string_view data, std::string_view publicKey);
/// Base64-decodes, deciphers, gives the UTF-8 text.
std::string Decrypt(std::string_view data, std::string_view privateKey);
std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes, std::string_view publicKey);
std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes, std::string_view privateKey);
/// The Base64 text of the signature of the SHA-256 digest.
std::string Sign(std::string_view str, std::string_view privateKey);
std::string Sign(std::span<const uint8_t> bytes, std::string_view privateKey);
bool SignCheck(std::string_view str, std::string_view sign, std::string_view publicKey);
bool SignCheck(std::span<const uint8_t> bytes, std::string_view sign, std::string_view publicKey);

/// With RSAKey::DefaultPublicKey() (Encrypt, SignCheck) and RSAKey::DefaultPrivateKey() (Decrypt, Sign).
std::string Encrypt(std::string_view data);
std::string Decrypt(std::string_view data);
std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes);
std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes);
std::string Sign(std::string_view str);
std::string Sign(std::span<const uint8_t> bytes);
bool SignCheck(std::string_view str, std::string_view sign);
bool SignCheck(std::span<const uint8_t> bytes, std::string_view sign);

struct KeyPair {
  std::string publicKey;
  std::string privateKey;
};
/// A new key pair with a modulus of `bits` bits, as XML key texts.
KeyPair CreateKeyPair(int bits);

}  // namespace Zyn::Security::RSAUtil
