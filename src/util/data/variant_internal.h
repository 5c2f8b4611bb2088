#pragma once

// The 16-byte payload of a VariantValue, little-endian: every kind starts at byte 0, and writing one kind changes
// only the bytes that kind takes, so the others keep what they held. A decimal takes all 16 bytes as four 32-bit
// words in the order flags (scale in bits 16 to 23, sign in bit 31), high, low, middle.
//
// Text is held by a shared reference to an immutable string, and its first 8 bytes are the identity of that string.
// Writing any other kind over it drops the text: the payload then holds no text.
//
// Equality and the hash look at the first 8 bytes as one 64-bit integer (the hash is its low half XOR its high half),
// so two texts compare by identity and two decimals by their flags and high words.

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "core/text/decimal.h"

namespace Zyn::Data {

static_assert(std::endian::native == std::endian::little, "the payload's layout is little-endian");

class VariantInternal {
 public:
  static constexpr size_t Size = 16;

  /// A number of up to 8 bytes (bool, the integers, float, double) read from byte 0.
  template <class T>
    requires(std::is_arithmetic_v<T> && sizeof(T) <= 8)
  T Read() const {
    T value;
    std::memcpy(&value, bytes_.data(), sizeof value);
    return value;
  }
  template <class T>
    requires(std::is_arithmetic_v<T> && sizeof(T) <= 8)
  void Write(T value) {
    std::memcpy(bytes_.data(), &value, sizeof value);
    text_.reset();
  }

  /// ArgumentError when the 16 bytes are no decimal (a flags word with other bits or a scale above 28).
  Core::Decimal ReadDecimal() const;
  void WriteDecimal(const Core::Decimal& value);

  /// The text, or null when the payload holds none.
  const std::shared_ptr<const std::string>& ReadText() const { return text_; }
  void WriteText(std::shared_ptr<const std::string> text);

  const std::array<uint8_t, Size>& Bytes() const { return bytes_; }
  uint64_t First8() const { return Read<uint64_t>(); }

  friend bool operator==(const VariantInternal& a, const VariantInternal& b) { return a.First8() == b.First8(); }
  size_t Hash() const {
    const uint64_t bits = First8();
    return static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32);
  }

 private:
  std::array<uint8_t, Size> bytes_{};
  std::shared_ptr<const std::string> text_;
};

}  // namespace Zyn::Data
