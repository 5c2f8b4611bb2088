#pragma once

#include <string>

#include "core/maths/vector4.h"

namespace Core {

struct Color32;

/// A colour of four floats, red, green, blue and alpha, normally 0..1 (above 1 for HDR), in gamma space unless a
/// function says linear. The default is (0, 0, 0, 0).
///
/// `==` is approximate, as for Vector4: the squared distance of the channels is below 1e-10. Arithmetic is per channel
/// and not clamped.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color white;
  static const Color black;
  /// (1, 0.92, 0.016, 1), a warmer yellow than pure (1, 1, 0).
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color grey;
  static const Color clear;

  /// r, g, b, a for 0 to 3; any other index throws IndexOutOfRangeError.
  float operator[](int index) const;
  float& operator[](int index);

  /// Perceived lightness: 0.299 r + 0.587 g + 0.114 b.
  constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  /// The colour taken from gamma to linear space, and back; alpha is kept.
  Color Linear() const;
  Color Gamma() const;
  constexpr float MaxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }
  /// "RGBA(1.000, 0.000, 0.000, 1.000)" with `decimals` digits, invariant.
  std::string ToString(int decimals = 3) const;

  explicit constexpr operator Vector4() const { return {r, g, b, a}; }
  /// Each channel clamped to 0..1 and scaled to 0..255, rounded with halves to even; NaN gives 0.
  explicit operator Color32() const;

  /// t clamped to 0..1.
  static constexpr Color Lerp(Color from, Color to, float t);
  static constexpr Color LerpUnclamped(Color from, Color to, float t);
  /// Hue, saturation and value of the hexcone model, each 0..1 (hue 0 for greys).
  static void RGBToHSV(Color rgb, float& hue, float& saturation, float& value);
  /// The opaque colour of hue, saturation and value (hue wraps around; saturation is clamped to 0..1). With `hdr`
  /// false the channels are clamped to 0..1; with it true a value above 1 gives channels above 1.
  static Color HSVToRGB(float hue, float saturation, float value, bool hdr = true);
  static constexpr Color FromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator*(float d, Color x) { return x * d; }
constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
constexpr Color& operator+=(Color& x, Color y) { return x = x + y; }
constexpr Color& operator-=(Color& x, Color y) { return x = x - y; }
constexpr Color& operator*=(Color& x, Color y) { return x = x * y; }
constexpr Color& operator*=(Color& x, float d) { return x = x * d; }
constexpr Color& operator/=(Color& x, float d) { return x = x / d; }
constexpr bool operator==(Color x, Color y) { return static_cast<Vector4>(x) == static_cast<Vector4>(y); }

inline constexpr Color Color::red{1.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::green{0.f, 1.f, 0.f, 1.f};
inline constexpr Color Color::blue{0.f, 0.f, 1.f, 1.f};
inline constexpr Color Color::white{1.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::black{0.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::yellow{1.f, 0.921568632f, 0.0156862754f, 1.f};
inline constexpr Color Color::cyan{0.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::magenta{1.f, 0.f, 1.f, 1.f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.f};
inline constexpr Color Color::clear{0.f, 0.f, 0.f, 0.f};

constexpr Color Color::LerpUnclamped(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}
constexpr Color Color::Lerp(Color from, Color to, float t) {
  return LerpUnclamped(from, to, t < 0.f ? 0.f : t > 1.f ? 1.f : t);
}

}  // namespace Core
