/*
 * Converts byte spans to text, numbers, digests, files and streams, and flips single bits. The
 * hexadecimal writers all append through AppendHex, and the numeric readers all go through
 * ReadLittleEndian, which does the bounds checks once and assembles an unsigned value that each
 * reader then narrows or reinterprets. Base64, text decoding and file writing are handed to their
 * own modules. The functions keep no state between calls.
 */
#include "extensions/byte_extension.h"

#include <openssl/evp.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>

#include "core/errors.h"
#include "extensions/base64.h"
#include "extensions/file_access.h"

namespace Zyn::Extension::ByteExtension {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// The high half comes first: 0xAF gives 'A' for 10, then 'F' for 15.
void AppendHex(std::string& text, uint8_t b) {
  text += kDigits[b >> 4];
  text += kDigits[b & 15];
}

/// `width` little-endian bytes at `startIndex`.
uint64_t ReadLittleEndian(std::span<const uint8_t> bytes, int startIndex, size_t width) {
  // The negative test must come first, since the cast would turn a negative start into a huge
  // index.
  if (startIndex < 0 || static_cast<size_t>(startIndex) >= bytes.size()) {
    throw Core::ArgumentOutOfRangeError(
        "Index was out of range. Must be non-negative and less than the size of the "
        "collection.",
        "startIndex");
  }
  // The subtraction can't wrap, because the start is already known to lie inside the array.
  if (bytes.size() - static_cast<size_t>(startIndex) < width) {
    throw Core::ArgumentError("Destination array is not long enough to copy all the items in the collection.", "value");
  }
  uint64_t value = 0;
  // Each byte is widened before the shift, as shifts reach 56 for eight bytes. The bytes 01 02 00
  // 00 give 1 + 2 * 256 = 513, whatever the byte order of the machine.
  for (size_t i = 0; i < width; ++i) value |= uint64_t(bytes[static_cast<size_t>(startIndex) + i]) << (8 * i);
  return value;
}

// One deleter with an overload for each OpenSSL handle, so both are released on every way out of
// Hash, exceptions included.
struct DigestDeleter {
  void operator()(EVP_MD* digest) const { EVP_MD_free(digest); }
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

int IndexOf(std::span<const uint8_t> bytes, std::span<const uint8_t> other) {
  // Must precede the loop, which reads other[0].
  if (other.empty()) return 0;
  // Without this the unsigned subtraction below would wrap and the search would run past the end.
  if (other.size() > bytes.size()) return -1;
  const size_t last = bytes.size() - other.size();
  for (size_t p = 0; p <= last; ++p) {
    // The cheap first-byte test spares a full comparison at most positions that can't match.
    if (bytes[p] == other[0] &&
        std::equal(other.begin(), other.end(), bytes.begin() + static_cast<std::ptrdiff_t>(p))) {
      return static_cast<int>(p);
    }
  }
  return -1;
}

std::string ToHex(uint8_t b) {
  std::string text;
  AppendHex(text, b);
  return text;
}

std::string ToHex(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const uint8_t b : bytes) AppendHex(text, b);
  return text;
}

std::string ToHexWithSpace(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size() * 3);
  for (const uint8_t b : bytes) {
    AppendHex(text, b);
    text += ' ';
  }
  return text;
}

std::string ToBase64String(std::span<const uint8_t> bytes) { return Base64::Encode(bytes); }

int32_t ToInt(std::span<const uint8_t> bytes, int startIndex) {
  // The cast keeps the bit pattern, so FF FF FF FF reads as -1.
  return static_cast<int32_t>(ReadLittleEndian(bytes, startIndex, 4));
}

int64_t ToLong(std::span<const uint8_t> bytes, int startIndex) {
  return static_cast<int64_t>(ReadLittleEndian(bytes, startIndex, 8));
}

char16_t ToChar(std::span<const uint8_t> bytes, int startIndex) {
  return static_cast<char16_t>(ReadLittleEndian(bytes, startIndex, 2));
}

float ToFloat(std::span<const uint8_t> bytes, int startIndex) {
  // Reinterprets the bits instead of converting the number: 00 00 80 3F becomes 0x3F800000, which
  // is 1.0f.
  return std::bit_cast<float>(static_cast<uint32_t>(ReadLittleEndian(bytes, startIndex, 4)));
}

double ToDouble(std::span<const uint8_t> bytes, int startIndex) {
  return std::bit_cast<double>(ReadLittleEndian(bytes, startIndex, 8));
}

bool ToBoolean(std::span<const uint8_t> bytes, int startIndex) { return ReadLittleEndian(bytes, startIndex, 1) != 0; }

std::string ToString(std::span<const uint8_t> bytes, int startIndex) {
  // Start 0 is accepted for an empty array and gives an empty text; a start equal to the size of a
  // non-empty array is refused.
  if (startIndex < 0 || (static_cast<size_t>(startIndex) >= bytes.size() && !(bytes.empty() && startIndex == 0))) {
    throw Core::ArgumentOutOfRangeError("Index was out of range.", "startIndex");
  }
  std::string text;
  for (size_t i = static_cast<size_t>(startIndex); i < bytes.size(); ++i) {
    if (i > static_cast<size_t>(startIndex)) text += '-';
    AppendHex(text, bytes[i]);
  }
  return text;
}

std::string Decode(std::span<const uint8_t> bytes, const Encoding& encoding) { return encoding.GetString(bytes); }

std::optional<std::vector<uint8_t>> Hash(std::span<const uint8_t> bytes, std::string_view hashName) {
  // Copied into a string because the fetch needs a terminated name, which a string_view doesn't
  // promise.
  const std::string name = hashName.empty() ? std::string("SHA1") : std::string(hashName);
  const std::unique_ptr<EVP_MD, DigestDeleter> digest(EVP_MD_fetch(nullptr, name.c_str(), nullptr));
  // An unknown name is an ordinary answer, while a failure in the computation below throws.
  if (!digest) return std::nullopt;
  const std::unique_ptr<EVP_MD_CTX, DigestDeleter> context(EVP_MD_CTX_new());
  std::vector<uint8_t> result(static_cast<size_t>(EVP_MD_get_size(digest.get())));
  unsigned int length = 0;
  if (!context || EVP_DigestInit_ex(context.get(), digest.get(), nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), result.data(), &length) != 1) {
    throw Core::CryptographicError("The digest could not be computed.");
  }
  // Keeps just the bytes that the final step reported as written.
  result.resize(length);
  return result;
}

bool GetBit(uint8_t b, int index) { return ((static_cast<uint32_t>(b) >> (index & 31)) & 1) == 1; }
// The mask is built in 32 bits and the cast drops what lies above bit 7, so index 9 leaves the
// byte unchanged, while index 1 turns 5 into 7.
uint8_t SetBit(uint8_t b, int index) { return static_cast<uint8_t>(b | (1u << (index & 31))); }
uint8_t ClearBit(uint8_t b, int index) { return static_cast<uint8_t>(b & ~(1u << (index & 31))); }
uint8_t ReverseBit(uint8_t b, int index) { return static_cast<uint8_t>(b ^ (1u << (index & 31))); }

std::span<const uint8_t> Save(std::span<const uint8_t> bytes, std::string_view path) {
  FileAccess::WriteAllBytes(std::filesystem::path(std::string(path)), bytes);
  return bytes;
}

std::unique_ptr<MemoryStream> ToMemoryStream(std::span<const uint8_t> bytes) {
  // The stream gets its own copy, so it may outlive the caller's bytes.
  return std::make_unique<MemoryStream>(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace Zyn::Extension::ByteExtension
