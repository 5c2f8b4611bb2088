/*
 * Checks the digest, cipher, signature and packing helpers against something independent of them:
 * published vectors, or the openssl and gzip programs run on the same input. Where output is
 * deterministic the bytes are compared directly; where it is not, one side reads what the other
 * wrote. Further cases pin down padding, empty input, and which bad keys or damaged data throw.
 * The last test replaces the key loader and counts how often default keys are fetched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/base64.h"
#include "extensions/gzip.h"
#include "extensions/string_extension.h"
#include "storage/crypto/aes_util.h"
#include "storage/crypto/base64_util.h"
#include "storage/crypto/des_util.h"
#include "storage/crypto/key_assets.h"
#include "storage/crypto/md5_util.h"
#include "storage/crypto/rc4_util.h"
#include "storage/crypto/rsa_util.h"
#include "storage/crypto/security_util.h"
#include "support/paths.h"
#include "support/program.h"

namespace Zyn::Security {
namespace {

using Bytes = std::vector<uint8_t>;
using Extension::Base64::Decode;

std::string Hex(const Bytes& bytes) {
  std::string text;
  for (const uint8_t byte : bytes) {
    text += "0123456789abcdef"[byte >> 4];
    text += "0123456789abcdef"[byte & 15];
  }
  return text;
}

Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  // Takes two digits at a time, so an odd digit at the end is dropped: "abc" gives the single byte
  // 0xab.
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
Bytes AsBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::optional<Bytes> OpenSsl(const std::vector<std::string>& arguments, const Bytes& input = {}) {
  return Testing::RunProgram("/usr/bin/openssl", arguments, input);
}

TEST(Cipher, DigestsAndBase64MatchTheirStandards) {
  const std::pair<const char*, const char*> md5[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : md5) EXPECT_EQ(MD5Util::GetMd5(std::string_view(text)), digest) << text;
  EXPECT_EQ(MD5Util::GetShortMd5("abc"), "nvtbr8");

  Testing::TemporaryFolder folder;
  // The last byte is not valid UTF-8, so the file has to be digested as raw bytes and not as text.
  const std::string file = folder.Write("data.bin", std::string(100'000, 'x') + "\xFF");
  const std::optional<Bytes> tool = OpenSsl({"dgst", "-md5", "-r", file});
  ASSERT_TRUE(tool);
  // With -r the tool prints the digest first and the file name after it; the first 32 characters
  // are the digest.
  EXPECT_EQ(MD5Util::GetMd5FormFile(file), AsText(*tool).substr(0, 32));
  EXPECT_THROW(MD5Util::GetMd5FormFile(folder / "missing"), Core::FileNotFoundError);

  // Lengths 0 to 6 cover each remainder modulo 3: one byte left over ends in "==", two end in "=",
  // none needs no padding.
  const std::pair<const char*, const char*> base64[] = {{"", ""},
                                                        {"f", "Zg=="},
                                                        {"fo", "Zm8="},
                                                        {"foo", "Zm9v"},
                                                        {"foob", "Zm9vYg=="},
                                                        {"fooba", "Zm9vYmE="},
                                                        {"foobar", "Zm9vYmFy"}};
  for (const auto& [text, encoded] : base64) {
    EXPECT_EQ(Base64Util::Encode(text), encoded);
    EXPECT_EQ(Base64Util::Decode(encoded), text);
  }
  EXPECT_EQ(Base64Util::Decode(Base64Util::Encode("h\xC3\xA9llo")), "h\xC3\xA9llo");
  // A character outside the alphabet is an error and is not skipped.
  EXPECT_THROW(Base64Util::Decode("Zm9v!"), Core::FormatError);

  const std::string hex = SecurityUtil::RandHexString(40);
  EXPECT_EQ(hex.size(), 40u);
  EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(SecurityUtil::RandHexString(0), "");
  EXPECT_EQ(SecurityUtil::RandHexString(-3), "");
}

TEST(Cipher, AesMatchesThePublishedVectorAndTheTool) {
  // NIST SP 800-38A, F.2.1 CBC-AES128.Encrypt, first block.
  const std::string key = AsText(FromHex("2b7e151628aed2a6abf7158809cf4f3c"));
  const std::string iv = AsText(FromHex("000102030405060708090a0b0c0d0e0f"));
  const std::string plain = AsText(FromHex("6bc1bee22e409f96e93d7e117393172a"));
  const std::string cipher = AESUtil::Encrypt(plain, key, iv);
  // The input is exactly one block, so padding adds nothing and the result is the 16 published
  // bytes alone.
  EXPECT_EQ(Hex(Decode(cipher)), "7649abac8119b246cee98e9b12e9197d");
  EXPECT_EQ(AsText(AESUtil::DecryptInternal(cipher, key, iv)), plain);

  // Zero padding, as the tool writes it without padding of its own.
  const std::string text = "Sweep Isle keeps its coins.";  // 27 bytes
  // The characters serve directly as key bytes, and their number picks the variant: 32 give
  // AES-256, the 16 of key16 below AES-128.
  const std::string key32 = "0123456789abcdef0123456789abcdef";
  const std::string iv16 = "abcdefghijklmnop";
  Bytes padded = AsBytes(text);
  // Five zero bytes fill 27 up to 32, since the tool with -nopad accepts whole 16-byte blocks
  // only.
  padded.resize(32, 0);
  const std::optional<Bytes> tool =
      OpenSsl({"enc", "-aes-256-cbc", "-nopad", "-K", Hex(AsBytes(key32)), "-iv", Hex(AsBytes(iv16))}, padded);
  ASSERT_TRUE(tool);
  EXPECT_EQ(Decode(AESUtil::Encrypt(text, key32, iv16)), *tool);
  EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(text, key32, iv16), key32, iv16), text);

  const std::string key16 = "0123456789abcdef";
  // Empty text stays empty both ways; no block of pure padding is written.
  EXPECT_EQ(AESUtil::Encrypt(std::string_view(""), key16, iv16), "");
  EXPECT_EQ(AESUtil::Decrypt(std::string_view(""), key16, iv16), "");
  // Sixteen characters remain one block, which is 24 characters of Base64, while seventeen spill
  // into a second block and give 32 bytes.
  EXPECT_EQ(AESUtil::Encrypt(std::string(16, 'a'), key16, iv16).size(), 24u);
  EXPECT_EQ(Decode(AESUtil::Encrypt(std::string(17, 'a'), key16, iv16)).size(), 32u);
  // Zero padding cannot be told from zeros that belong to the text, so trailing ones are lost on
  // the way back. Data that may end in zeros must not rely on Decrypt().
  EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(std::string("ab\0\0", 4), key16, iv16), key16, iv16), "ab");
  // The byte forms carry Base64 text.
  const Bytes bytes = AESUtil::Encrypt(AsBytes("xyz"), key16, iv16);
  EXPECT_EQ(AsText(bytes), AESUtil::Encrypt(std::string_view("xyz"), key16, iv16));
  EXPECT_EQ(AESUtil::Decrypt(bytes, key16, iv16), AsBytes("xyz"));
  EXPECT_THROW(AESUtil::Encrypt(std::string_view("x"), "short", iv16), Core::CryptographicError);
  EXPECT_THROW(AESUtil::Encrypt(std::string_view("x"), key16, "short"), Core::CryptographicError);
  // "AAAA" is valid Base64 but decodes to three bytes, which is no whole block.
  EXPECT_THROW(AESUtil::Decrypt(std::string_view("AAAA"), key16, iv16), Core::CryptographicError);

  Testing::TemporaryFolder folder;
  AESFileUtil::WriteAllText(folder / "a.txt", text, key16, iv16);
  // The file holds the same Base64 text that Encrypt() returns, so either interface can read what
  // the other wrote.
  EXPECT_EQ(Extension::StringExtension::ReadAllText(folder / "a.txt"), AESUtil::Encrypt(text, key16, iv16));
  EXPECT_EQ(AESFileUtil::ReadAllText(folder / "a.txt", key16, iv16), text);
}

TEST(Cipher, DesMatchesTheTool) {
  const std::string key = "k3y!abcd";
  const std::string iv = "12345678";
  // Unlike AES above, DES pads the way the tool does by default, always adding 1 to 8 bytes: empty
  // text becomes one block of 8, the 8-byte text 16 bytes, and the 27-byte text 32.
  for (const std::string text : {"", "12345678", "Sweep Isle keeps its coins."}) {
    // OpenSSL 3 keeps single DES in its legacy provider. Naming a provider stops the default one
    // from loading by itself, so both are listed.
    const std::optional<Bytes> tool = OpenSsl({"enc", "-des-cbc", "-provider", "legacy", "-provider", "default", "-K",
                                               Hex(AsBytes(key)), "-iv", Hex(AsBytes(iv))},
                                              AsBytes(text));
    ASSERT_TRUE(tool) << text;
    EXPECT_EQ(DESUtil::Encrypt(AsBytes(text), key, iv), *tool) << text;
    EXPECT_EQ(Decode(DESUtil::Encrypt(text, key, iv)), *tool) << text;
    EXPECT_EQ(DESUtil::Decrypt(DESUtil::Encrypt(text, key, iv), key, iv), text);
  }
  // Under this key DES encryption undoes itself, and such keys are refused even though the length
  // is right.
  EXPECT_THROW(DESUtil::Encrypt(std::string_view("x"), "\x01\x01\x01\x01\x01\x01\x01\x01", iv),
               Core::CryptographicError);
  EXPECT_THROW(DESUtil::Encrypt(std::string_view("x"), "seven!!", iv), Core::CryptographicError);
  Bytes damaged = DESUtil::Encrypt(AsBytes("abc"), key, iv);
  // The text fits one block, so changing one bit of it scrambles the whole decrypted block,
  // padding included. The padding check then reports the damage.
  damaged.back() ^= 1;
  EXPECT_THROW(DESUtil::Decrypt(damaged, key, iv), Core::CryptographicError);
}

TEST(Cipher, Rc4TransformIsItsOwnInverse) {
  const std::u16string key = u"k";
  // The 600 units run well past the 256 entries of the RC4 state, and the emoji takes two units, a
  // surrogate pair.
  const std::u16string texts[] = {u"", u"Sweep Isle", u"\u4E2D\u6587 \U0001F600", std::u16string(600, u'\xFF01')};
  for (const std::u16string& text : texts) {
    const std::u16string once = RC4Util::RC4Encode(text, key);
    ASSERT_EQ(once.size(), text.size());
    // Just the low byte of each unit is combined with the key stream: 0x4E2D stays within 0x4E00
    // to 0x4EFF. Surrogates therefore remain surrogates, and the result can still pass through
    // UTF-8 in the string forms below.
    for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(once[i] & 0xFF00, text[i] & 0xFF00);
    EXPECT_EQ(RC4Util::RC4Encode(once, key), text);
  }
  EXPECT_NE(RC4Util::RC4Encode(u"same text", u"a"), RC4Util::RC4Encode(u"same text", u"b"));
  const std::string utf8 = "{\"Coin\":\"7\",\"Name\":\"\xE4\xB8\xAD\"}";
  EXPECT_EQ(RC4Util::Decrypt(RC4Util::Encrypt(utf8, "key"), "key"), utf8);
  EXPECT_THROW(RC4Util::RC4Encode(u"x", u""), Core::ArgumentError);
}

// The key as XML text, from the tool's listing of its parts in hexadecimal.
std::string XmlKey(const std::string& listing, bool withPrivate) {
  auto part = [&](const std::string& label) {
    // The newline in front ties the label to the start of a line, so that it cannot match inside
    // other text.
    size_t at = listing.find("\n" + label + ":");
    EXPECT_NE(at, std::string::npos) << label;
    at = listing.find('\n', at + 1);
    std::string hex;
    for (; at < listing.size() && (listing[at] == '\n' || listing[at] == ' ' || listing[at] == ':' ||
                                   std::isxdigit(static_cast<unsigned char>(listing[at])));
         ++at) {
      // Lines of digits are indented, so a line that starts without a blank is the next label.
      // Without this check the "e" of "exponent1" would be read as one more digit of prime2.
      if (listing[at] == '\n' && at + 1 < listing.size() && listing[at + 1] != ' ') break;
      if (std::isxdigit(static_cast<unsigned char>(listing[at]))) hex += listing[at];
    }
    // The listing puts 00 before a number whose top bit is set. The loop below strips it, leaving
    // 256 bytes for a 2048-bit modulus, but keeps at least one byte.
    Bytes bytes = FromHex(hex);
    while (bytes.size() > 1 && bytes.front() == 0) bytes.erase(bytes.begin());
    return Extension::Base64::Encode(bytes);
  };
  // The exponent is a constant and not read from the listing, so this holds for keys made with the
  // tool's default exponent, 65537.
  std::string xml = "<RSAKeyValue><Modulus>" + part("modulus") + "</Modulus><Exponent>AQAB</Exponent>";
  if (withPrivate) {
    xml += "<P>" + part("prime1") + "</P><Q>" + part("prime2") + "</Q><DP>" + part("exponent1") + "</DP><DQ>" +
           part("exponent2") + "</DQ><InverseQ>" + part("coefficient") + "</InverseQ><D>" + part("privateExponent") +
           "</D>";
  }
  return xml + "</RSAKeyValue>";
}

TEST(Cipher, RsaAgreesWithTheTool) {
  Testing::TemporaryFolder folder;
  const std::string pem = folder / "key.pem";
  ASSERT_TRUE(OpenSsl({"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out", pem}));
  const std::optional<Bytes> listing = OpenSsl({"pkey", "-in", pem, "-text", "-noout"});
  ASSERT_TRUE(listing);
  // Both XML keys come from the one private listing, so they are sure to belong together.
  const std::string privateKey = XmlKey(AsText(*listing), true);
  const std::string publicKey = XmlKey(AsText(*listing), false);
  const std::string publicPem = folder / "public.pem";
  ASSERT_TRUE(OpenSsl({"pkey", "-in", pem, "-pubout", "-out", publicPem}));

  const std::string message = "level=12&coins=3400";
  const std::string data = folder.Write("message.txt", message);
  // PKCS#1 v1.5 signatures are deterministic: ours and the tool's are the same bytes.
  const std::optional<Bytes> toolSignature = OpenSsl({"dgst", "-sha256", "-sign", pem, data});
  ASSERT_TRUE(toolSignature);
  const std::string signature = RSAUtil::Sign(message, privateKey);
  EXPECT_EQ(Decode(signature), *toolSignature);
  EXPECT_TRUE(RSAUtil::SignCheck(message, signature, publicKey));
  EXPECT_FALSE(RSAUtil::SignCheck("level=99", signature, publicKey));
  // Text that is not Base64 and a key that cannot be read count as a failed check and do not
  // throw.
  EXPECT_FALSE(RSAUtil::SignCheck(message, "not base64!", publicKey));
  EXPECT_FALSE(RSAUtil::SignCheck(message, signature, "<nonsense/>"));

  // Encryption mixes in random padding, so ciphertexts cannot be compared like the signatures
  // above. Each side decrypts what the other encrypted instead.
  const std::string cipherFile = folder.Write("cipher.bin", AsText(RSAUtil::Encrypt(AsBytes(message), publicKey)));
  const std::optional<Bytes> decrypted = OpenSsl({"pkeyutl", "-decrypt", "-inkey", pem, "-in", cipherFile});
  ASSERT_TRUE(decrypted);
  EXPECT_EQ(AsText(*decrypted), message);
  const std::optional<Bytes> toolCipher =
      OpenSsl({"pkeyutl", "-encrypt", "-pubin", "-inkey", publicPem}, AsBytes(message));
  ASSERT_TRUE(toolCipher);
  EXPECT_EQ(RSAUtil::Decrypt(Extension::Base64::Encode(*toolCipher), privateKey), message);

  // A 256-byte key leaves 245 bytes for the message, as the padding takes at least 11; 246 is the
  // first length that fails.
  EXPECT_THROW(RSAUtil::Encrypt(std::string(246, 'x'), publicKey), Core::CryptographicError);
  EXPECT_THROW(RSAUtil::Sign(message, publicKey), Core::CryptographicError);

  RSAKey generated;
  generated.CreateKey();
  EXPECT_EQ(RSAUtil::Decrypt(RSAUtil::Encrypt("round trip", generated.publicKey), generated.privateKey), "round trip");
  // A signature is as long as the modulus, so 256 bytes show that CreateKey() made a 2048-bit key.
  EXPECT_EQ(Decode(RSAUtil::Sign("x", generated.privateKey)).size(), 256u);
}

// Two compressors may pack the same text differently, so only unpacked text is compared: the tool
// unpacks ours, and we unpack the tool's.
TEST(Cipher, GZipAgreesWithTheTool) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "rubbish " + std::to_string(i) + "\n";
  const std::optional<Bytes> unpacked =
      Testing::RunProgram("/usr/bin/gzip", {"-dc"}, Extension::GZip::Compress(AsBytes(text)));
  ASSERT_TRUE(unpacked);
  EXPECT_EQ(AsText(*unpacked), text);
  const std::optional<Bytes> packed = Testing::RunProgram("/usr/bin/gzip", {"-c", "-9"}, AsBytes(text));
  ASSERT_TRUE(packed);
  EXPECT_EQ(AsText(Extension::GZip::Decompress(*packed)), text);
}

TEST(Cipher, DefaultKeysLoadOnceFromTheLoader) {
  int loads = 0;
  SecurityInterface::SetLoad([&](std::string_view name) -> Core::Ref<Core::Object> {
    ++loads;
    // Static, because the returned reference points at the asset and is used after the loader has
    // returned.
    static AESKey asset;
    asset.key = "0123456789abcdef";
    asset.iv = "fedcba9876543210";
    return name == AESKey::DEFAULT_KEY ? Core::Ref<Core::Object>(&asset) : nullptr;
  });
  EXPECT_THROW(RC4Util::Encrypt(std::string_view("x")), Core::NullReferenceError);
  const std::string once = AESUtil::Encrypt(std::string_view("x"));
  // Works on the key and IV kept from the encryption; fetching them again would push the count
  // past three.
  EXPECT_EQ(AESUtil::Decrypt(once), "x");
  EXPECT_EQ(loads, 3);  // RC4 once (failing), AES key and IV once each
  EXPECT_THROW(DESKey::Key("AESKey"), Core::NullReferenceError);
}

}  // namespace
}  // namespace Zyn::Security
