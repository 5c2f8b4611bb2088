#pragma once

#include <cstdint>
#include <string>

#include "core/maths/color.h"

namespace Core {

/// A colour of four bytes, red, green, blue and alpha, 0..255. Comparison is exact.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  /// r, g, b, a for 0 to 3; any other index throws IndexOutOfRangeError.
  std::uint8_t operator[](int index) const;
  std::uint8_t& operator[](int index);

  /// "RGBA(255, 0, 0, 255)".
  std::string ToString() const;

  /// Each channel divided by 255; exact, so it is implicit.
  constexpr operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

  /// Per channel, truncated toward zero; t clamped to 0..1.
  static Color32 Lerp(Color32 from, Color32 to, float t);
  /// As Lerp with t unclamped; channels beyond 0..255 saturate.
  static Color32 LerpUnclamped(Color32 from, Color32 to, float t);
};

constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }

}  // namespace Core
