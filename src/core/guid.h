#pragma once

// A 128-bit identifier. The bytes are held in the order that the text shows them.
//
// NewGuid makes a random one (version 4, variant 1) from one process-wide source of random bytes:
// std::random_device by default; the engine, or a test, may install its own, which may be called from any thread.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Core {

class Guid {
 public:
  using Bytes = std::array<uint8_t, 16>;
  using RandomSource = std::function<void(std::span<uint8_t> fill)>;

  /// All zero.
  constexpr Guid() = default;
  constexpr explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

  static constexpr Guid Empty() { return Guid(); }
  static Guid NewGuid();
  /// Installs a source of random bytes; an empty one restores std::random_device.
  static void SetRandomSource(RandomSource source);

  /// "D" or empty: 8-4-4-4-12 lower-case hexadecimal digits with hyphens; "N": 32 digits; "B": "D" in braces;
  /// "P": "D" in parentheses. FormatError for any other form.
  std::string ToString(std::string_view form = "D") const;
  /// Any of the four forms, digits in either case, blanks around. FormatError otherwise.
  static Guid Parse(std::string_view text);
  static std::optional<Guid> TryParse(std::string_view text);

  constexpr const Bytes& GetBytes() const { return bytes_; }
  constexpr bool IsEmpty() const { return bytes_ == Bytes{}; }

  constexpr auto operator<=>(const Guid&) const = default;

  size_t Hash() const;

 private:
  Bytes bytes_{};
};

}  // namespace Core

template <>
struct std::hash<Core::Guid> {
  size_t operator()(const Core::Guid& guid) const { return guid.Hash(); }
};
