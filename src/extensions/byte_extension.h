#pragma once

// Helpers on bytes: hexadecimal and Base64 text, little-endian numbers read from an array, a search for a byte
// sequence, digests, bits of one byte, shortcuts to a file and a memory stream, and objects read back by the binary
// serialiser.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/binary_serializer.h"
#include "extensions/encoding.h"
#include "extensions/stream.h"

namespace Zyn::Extension::ByteExtension {

/// The index of the first occurrence of `other` in `bytes`; 0 for an empty `other`, -1 when it does not occur.
int IndexOf(std::span<const uint8_t> bytes, std::span<const uint8_t> other);

/// Two upper-case hexadecimal digits ("0A").
std::string ToHex(uint8_t b);
/// Upper-case pairs without separators.
std::string ToHex(std::span<const uint8_t> bytes);
/// Each byte as an upper-case pair and a blank, the last one included ("0A FF ").
std::string ToHexWithSpace(std::span<const uint8_t> bytes);
/// Base64 (standard alphabet, "=" padding, no line breaks).
std::string ToBase64String(std::span<const uint8_t> bytes);

/// Little-endian numbers at `startIndex`: a start outside the array raises ArgumentOutOfRangeError, too few bytes
/// after it ArgumentError.
int32_t ToInt(std::span<const uint8_t> bytes, int startIndex = 0);
int64_t ToLong(std::span<const uint8_t> bytes, int startIndex = 0);
char16_t ToChar(std::span<const uint8_t> bytes, int startIndex = 0);
float ToFloat(std::span<const uint8_t> bytes, int startIndex = 0);
double ToDouble(std::span<const uint8_t> bytes, int startIndex = 0);
/// One byte: non-zero is true.
bool ToBoolean(std::span<const uint8_t> bytes, int startIndex = 0);
/// The bytes from `startIndex` on as upper-case pairs joined by "-" ("01-AB-FF"); empty for an empty array.
std::string ToString(std::span<const uint8_t> bytes, int startIndex = 0);

/// The value that Core::BinarySerializer wrote into `bytes`, as a T; T's empty value when it wrote null. Bytes that
/// hold no serialised value raise SerializationError, a value of another type InvalidCastError.
template <class T>
T ToType(std::span<const uint8_t> bytes) {
  Core::Any value = Core::BinarySerializer::Deserialize(bytes);
  if (!value.HasValue()) return T{};
  return std::move(value.Get<T>());
}

std::string Decode(std::span<const uint8_t> bytes, const Encoding& encoding);
/// The digest of the digest algorithm of that name ("SHA1", "SHA256", "SHA-512", "MD5", ... in any letter case);
/// SHA-1 for an empty name; none when no algorithm has that name.
std::optional<std::vector<uint8_t>> Hash(std::span<const uint8_t> bytes, std::string_view hashName = {});

/// Bit `index` (taken modulo 32; 0 the lowest) of the byte; an index of 8 to 31 lies outside it.
bool GetBit(uint8_t b, int index);
uint8_t SetBit(uint8_t b, int index);
uint8_t ClearBit(uint8_t b, int index);
uint8_t ReverseBit(uint8_t b, int index);

/// Writes the bytes to the file at `path`, replacing it (IoError on failure); the bytes.
std::span<const uint8_t> Save(std::span<const uint8_t> bytes, std::string_view path);
/// A memory stream of a fixed size over a copy of the bytes, at position 0.
std::unique_ptr<MemoryStream> ToMemoryStream(std::span<const uint8_t> bytes);

}  // namespace Zyn::Extension::ByteExtension
