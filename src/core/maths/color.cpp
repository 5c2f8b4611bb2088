/*
 * Converts float colours to bytes, text, linear or gamma space, and to and from hue, saturation
 * and value. The two HSV functions share one layout: hue 0 to 1 is split into six sectors, with
 * red at 0, green at 2 and blue at 4.
 */
#include "core/maths/color.h"

#include <cmath>

#include "core/errors.h"
#include "core/maths/color32.h"
#include "core/maths/fixed_text.h"
#include "core/maths/mathf.h"

namespace Core {

namespace {

std::uint8_t ToByte(float channel) {
  // Converting NaN to an integer is undefined, so it is caught before the cast.
  if (std::isnan(channel)) return 0;
  return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.f));
}

}  // namespace

float Color::operator[](int index) const {
  switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: ThrowIndexOutOfRange(index, 4);
  }
}

float& Color::operator[](int index) {
  switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: ThrowIndexOutOfRange(index, 4);
  }
}

Color Color::Linear() const {
  return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::Gamma() const {
  return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

std::string Color::ToString(int decimals) const { return "RGBA" + FixedText::Tuple({r, g, b, a}, decimals); }

Color::operator Color32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

// The largest channel picks the base sector, and the difference of the other two shifts it by up
// to one either way. For (1, 0, 0.5) the sector is -0.5, wrapped to 5.5, so hue is about 0.917.
void Color::RGBToHSV(Color rgb, float& hue, float& saturation, float& value) {
  const float max = rgb.MaxColorComponent();
  const float min = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
  const float delta = max - min;
  value = max;
  saturation = max > 0.f ? delta / max : 0.f;
  // Greys have no hue and would divide by zero; the negated test also catches a NaN delta.
  if (!(delta > 0.f)) {
    hue = 0.f;
    return;
  }
  float sector;
  if (max == rgb.r) {
    sector = (rgb.g - rgb.b) / delta;
    if (sector < 0.f) sector += 6.f;
  } else if (max == rgb.g) {
    sector = (rgb.b - rgb.r) / delta + 2.f;
  } else {
    sector = (rgb.r - rgb.g) / delta + 4.f;
  }
  hue = sector / 6.f;
  // A tiny negative sector plus 6 can round to exactly 6, which would give hue 1 instead of 0.
  if (hue >= 1.f) hue = 0.f;
}

// Hue 0.25 with full saturation and value gives h = 1.5, so sector 1 and f = 0.5, and the result
// is (0.5, 1, 0).
Color Color::HSVToRGB(float hue, float saturation, float value, bool hdr) {
  saturation = Mathf::Clamp01(saturation);
  Color result{value, value, value, 1.f};
  if (saturation > 0.f) {
    const float h = Mathf::Repeat(hue, 1.f) * 6.f;
    int sector = static_cast<int>(std::floor(h));
    const float f = h - static_cast<float>(sector);
    // Runs after f is taken, so an h rounded up to 6 has f = 0 and yields the same colour as hue
    // 0.
    if (sector >= 6) sector = 0;
    const float p = value * (1.f - saturation);
    const float q = value * (1.f - saturation * f);
    const float t = value * (1.f - saturation * (1.f - f));
    switch (sector) {
      case 0: result = {value, t, p, 1.f}; break;
      case 1: result = {q, value, p, 1.f}; break;
      case 2: result = {p, value, t, 1.f}; break;
      case 3: result = {p, q, value, 1.f}; break;
      case 4: result = {t, p, value, 1.f}; break;
      default: result = {value, p, q, 1.f}; break;
    }
  }
  if (!hdr) {
    result.r = Mathf::Clamp01(result.r);
    result.g = Mathf::Clamp01(result.g);
    result.b = Mathf::Clamp01(result.b);
  }
  return result;
}

}  // namespace Core
