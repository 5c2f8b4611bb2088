/*
 * Encrypts, decrypts, signs and verifies with RSA through OpenSSL's EVP interface, and generates
 * key pairs as XML text. Every operation on data first goes through ReadKey, which turns the XML
 * into an EVP_PKEY, and then through Crypt, SignBytes or CheckBytes; the public functions only
 * convert between text, bytes and Base64 or supply a default key. Library objects live in Owned
 * pointers, so an exception at any step still frees them. No key or context is kept between calls.
 */
#include "storage/crypto/rsa_util.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>
#include <optional>

#include "core/errors.h"
#include "extensions/base64.h"
#include "storage/crypto/cipher_support.h"
#include "storage/crypto/key_assets.h"

namespace Zyn::Security::RSAUtil {

namespace {

// One deleter type serves all the OpenSSL handles, with the overload picked by pointer type.
// Numbers are wiped before they are freed because they may be private key parts.
struct Free {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
  void operator()(BIGNUM* number) const { BN_clear_free(number); }
  void operator()(OSSL_PARAM_BLD* builder) const { OSSL_PARAM_BLD_free(builder); }
  void operator()(OSSL_PARAM* params) const { OSSL_PARAM_free(params); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

// The XML elements in the order of the key text, with the library's names for them.
struct Part {
  const char* element;
  const char* param;
};
// ReadKey and CreateKeyPair both walk these two tables, so a generated key text can be read back.
// A changed element name would make existing key texts unreadable.
constexpr Part PublicParts[] = {{"Modulus", OSSL_PKEY_PARAM_RSA_N}, {"Exponent", OSSL_PKEY_PARAM_RSA_E}};
constexpr Part PrivateParts[] = {
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1},
    {"D", OSSL_PKEY_PARAM_RSA_D},
};

// The text inside <name>...</name>; empty when the element is missing.
std::optional<std::string_view> Element(std::string_view xml, std::string_view name) {
  // The tag is matched with both brackets, so a search for "<P>" does not stop at "<DP>", nor
  // "<D>" at "<DQ>". A tag with attributes or blanks inside is not found. In "<P>AQ==</P>" the
  // text starts at 3 and ends at 7. The result is a view into xml and is valid only as long as
  // that text.
  const std::string open = "<" + std::string(name) + ">";
  const std::string close = "</" + std::string(name) + ">";
  const size_t start = xml.find(open);
  if (start == std::string_view::npos) return std::nullopt;
  const size_t from = start + open.size();
  const size_t end = xml.find(close, from);
  if (end == std::string_view::npos) return std::nullopt;
  return xml.substr(from, end - from);
}

// A missing element gives null and leaves the decision to the caller, while an element with bad
// Base64 raises an error. "AQAB" decodes to the bytes 1, 0, 1, which read big-endian as 65537.
Owned<BIGNUM> Number(std::string_view xml, std::string_view name) {
  const std::optional<std::string_view> text = Element(xml, name);
  if (!text) return nullptr;
  std::vector<uint8_t> bytes;
  try {
    bytes = Extension::Base64::Decode(*text);
  } catch (const Core::FormatError&) {
    throw Core::CryptographicError("The RSA key's " + std::string(name) + " is not Base64.");
  }
  Owned<BIGNUM> number(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
  if (!number) Detail::ThrowLibraryError("Out of memory");
  return number;
}

// A key from its XML text; `needPrivate` requires the private parts.
Owned<EVP_PKEY> ReadKey(std::string_view xml, bool needPrivate) {
  if (!Element(xml, "RSAKeyValue")) throw Core::CryptographicError("The RSA key text has no RSAKeyValue element.");
  Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new());
  // The builder keeps only pointers to the numbers it is given, so they must stay alive until
  // OSSL_PARAM_BLD_to_param has run. Growing the vector moves the owners, not the numbers.
  std::vector<Owned<BIGNUM>> numbers;
  auto add = [&](const Part& part) {
    Owned<BIGNUM> number = Number(xml, part.element);
    if (!number) return false;
    if (!OSSL_PARAM_BLD_push_BN(builder.get(), part.param, number.get())) Detail::ThrowLibraryError("RSA key");
    numbers.push_back(std::move(number));
    return true;
  };
  for (const Part& part : PublicParts) {
    if (!add(part)) throw Core::CryptographicError(std::string("The RSA key has no ") + part.element + ".");
  }
  bool complete = true;
  // add stands on the left so that it runs for each part even after one was missing; swapping the
  // operands would skip the parts after the first gap.
  for (const Part& part : PrivateParts) complete = add(part) && complete;
  if (needPrivate && !complete) throw Core::CryptographicError("The RSA key has no private parts.");
  Owned<OSSL_PARAM> params(OSSL_PARAM_BLD_to_param(builder.get()));
  Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* key = nullptr;
  // With any private part missing, the key is built from the public selection alone, even if other
  // private parts were pushed. A full private key text therefore also works where a public key is
  // wanted.
  if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
      EVP_PKEY_fromdata(context.get(), &key, complete ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
    Detail::ThrowLibraryError("The RSA key text is not a valid key");
  }
  return Owned<EVP_PKEY>(key);
}

// Encrypting needs only the public parts and decrypting needs the private ones, hence the negated
// flag passed to ReadKey.
std::vector<uint8_t> Crypt(std::span<const uint8_t> input, std::string_view xml, bool encrypt) {
  const Owned<EVP_PKEY> key = ReadKey(xml, !encrypt);
  const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr));
  const int ready = encrypt ? EVP_PKEY_encrypt_init(context.get()) : EVP_PKEY_decrypt_init(context.get());
  // The padding can be set only after the init call, which fixes the operation the context is for.
  if (!context || ready != 1 || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1) {
    Detail::ThrowLibraryError("RSA failed");
  }
  auto run = [&](unsigned char* out, size_t* length) {
    return encrypt ? EVP_PKEY_encrypt(context.get(), out, length, input.data(), input.size())
                   : EVP_PKEY_decrypt(context.get(), out, length, input.data(), input.size());
  };
  size_t length = 0;
  // The first run has no output buffer and only asks for the largest possible size; the second
  // does the work and sets the real length.
  if (run(nullptr, &length) != 1) Detail::ThrowLibraryError("RSA failed");
  std::vector<uint8_t> output(length);
  if (run(output.data(), &length) != 1) {
    Detail::ThrowLibraryError(encrypt ? "The data is too long for the RSA key" : "The RSA cipher is not valid");
  }
  // Decrypted data is usually shorter than the buffer. With a 2048-bit key the buffer has 256
  // bytes, but a five-byte message sets length to 5; without the resize, zero bytes would trail
  // it.
  output.resize(length);
  return output;
}

std::string SignBytes(std::span<const uint8_t> bytes, std::string_view xml) {
  const Owned<EVP_PKEY> key = ReadKey(xml, true);
  const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new());
  size_t length = 0;
  // No padding is set here, unlike in Crypt, because PKCS#1 v1.5 is the library's default for RSA
  // signatures. The call with a null buffer only asks for the signature size.
  if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), nullptr, &length, bytes.data(), bytes.size()) != 1) {
    Detail::ThrowLibraryError("RSA signing failed");
  }
  std::vector<uint8_t> signature(length);
  if (EVP_DigestSign(context.get(), signature.data(), &length, bytes.data(), bytes.size()) != 1) {
    Detail::ThrowLibraryError("RSA signing failed");
  }
  signature.resize(length);
  return Extension::Base64::Encode(signature);
}

bool CheckBytes(std::span<const uint8_t> bytes, std::string_view sign, std::string_view xml) {
  try {
    const std::vector<uint8_t> signature = Extension::Base64::Decode(sign);
    const Owned<EVP_PKEY> key = ReadKey(xml, false);
    const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new());
    // Only a result of 1 means a match; a mismatch or a library failure gives another value and so
    // false.
    const bool valid =
        context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), signature.data(), signature.size(), bytes.data(), bytes.size()) == 1;
    // A failed check leaves entries in OpenSSL's per-thread error queue. Clearing them keeps a
    // later failure on this thread from being reported with stale causes.
    ERR_clear_error();
    return valid;
  } catch (const Core::Error&) {
    return false;
  }
}

std::string ElementText(const char* name, const BIGNUM* number) {
  // BN_num_bytes gives the shortest length, without leading zero bytes: 65537 takes 3 bytes and
  // becomes "AQAB".
  std::vector<uint8_t> bytes(static_cast<size_t>(BN_num_bytes(number)));
  BN_bn2bin(number, bytes.data());
  return std::string("<") + name + ">" + Extension::Base64::Encode(bytes) + "</" + name + ">";
}

}  // namespace

std::string Encrypt(std::string_view data, std::string_view publicKey) {
  return Extension::Base64::Encode(Crypt(Detail::Bytes(data), publicKey, true));
}

std::string Decrypt(std::string_view data, std::string_view privateKey) {
  return Detail::Text(Crypt(Extension::Base64::Decode(data), privateKey, false));
}

// The byte overloads of Encrypt and Decrypt take and return the raw cipher, without the Base64
// step of the text overloads, so the two forms must not be mixed for one message.
std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes, std::string_view publicKey) {
  return Crypt(bytes, publicKey, true);
}

std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes, std::string_view privateKey) {
  return Crypt(bytes, privateKey, false);
}

std::string Sign(std::string_view str, std::string_view privateKey) {
  return SignBytes(Detail::Bytes(str), privateKey);
}
std::string Sign(std::span<const uint8_t> bytes, std::string_view privateKey) { return SignBytes(bytes, privateKey); }

bool SignCheck(std::string_view str, std::string_view sign, std::string_view publicKey) {
  return CheckBytes(Detail::Bytes(str), sign, publicKey);
}
// The signature is Base64 text here too; only the signed data is raw bytes.
bool SignCheck(std::span<const uint8_t> bytes, std::string_view sign, std::string_view publicKey) {
  return CheckBytes(bytes, sign, publicKey);
}

std::string Encrypt(std::string_view data) { return Encrypt(data, RSAKey::DefaultPublicKey()); }
std::string Decrypt(std::string_view data) { return Decrypt(data, RSAKey::DefaultPrivateKey()); }
std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes) { return Encrypt(bytes, RSAKey::DefaultPublicKey()); }
std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes) { return Decrypt(bytes, RSAKey::DefaultPrivateKey()); }
std::string Sign(std::string_view str) { return Sign(str, RSAKey::DefaultPrivateKey()); }
std::string Sign(std::span<const uint8_t> bytes) { return Sign(bytes, RSAKey::DefaultPrivateKey()); }
bool SignCheck(std::string_view str, std::string_view sign) { return SignCheck(str, sign, RSAKey::DefaultPublicKey()); }
bool SignCheck(std::span<const uint8_t> bytes, std::string_view sign) {
  return SignCheck(bytes, sign, RSAKey::DefaultPublicKey());
}

KeyPair CreateKeyPair(int bits) {
  const Owned<EVP_PKEY> key(EVP_RSA_gen(static_cast<unsigned>(bits)));
  if (!key) Detail::ThrowLibraryError("RSA key generation failed");
  auto number = [&](const char* param) {
    // Starting from null makes the library allocate the number, which the caller must then free;
    // the Owned result does that once ElementText has read it.
    BIGNUM* value = nullptr;
    if (EVP_PKEY_get_bn_param(key.get(), param, &value) != 1) Detail::ThrowLibraryError("RSA key generation failed");
    return Owned<BIGNUM>(value);
  };
  std::string publicParts;
  for (const Part& part : PublicParts) publicParts += ElementText(part.element, number(part.param).get());
  std::string privateParts;
  for (const Part& part : PrivateParts) privateParts += ElementText(part.element, number(part.param).get());
  // The private text repeats the public parts because ReadKey insists on the modulus and exponent
  // in every key text.
  return KeyPair{"<RSAKeyValue>" + publicParts + "</RSAKeyValue>",
                 "<RSAKeyValue>" + publicParts + privateParts + "</RSAKeyValue>"};
}

}  // namespace Zyn::Security::RSAUtil
