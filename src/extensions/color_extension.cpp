/*
 * Reads and rebuilds RGBA float colours through HSV, packed 32-bit integers and hexadecimal text.
 * Packing and text output share one path, which clamps a channel, scales it by 255 and truncates
 * it before it is shifted or written as digits. Text input first has its "#" characters stripped
 * and its length checked, and only then are pairs decoded. HSV edits convert to three parts,
 * replace one and convert back with the alpha carried over. No state is kept between calls.
 */
#include "extensions/color_extension.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/errors.h"
#include "core/maths/mathf.h"

namespace Zyn::Extension::ColorExtension {
namespace {

// A float truncated towards zero into an int; values beyond the range give its nearest end and NaN gives 0.
int64_t Truncate(float value) {
  // NaN must leave first: it fails both range tests below and would reach the integer cast, which
  // is undefined for it.
  if (std::isnan(value)) return 0;
  // Double holds both 32-bit limits exactly, whereas float would round the upper one up to
  // 2147483648.
  const double truncated = std::trunc(static_cast<double>(value));
  if (truncated <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (truncated >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int64_t>(truncated);
}

// A channel as a byte: clamped to 0..1, times 255, truncated.
uint32_t Byte(float channel) { return static_cast<uint32_t>(Truncate(Mathf::Clamp01(channel) * 255.f)); }

// `byte` must be at most 255, since its upper bits index the 16 digits directly. For 200 the
// halves are 12 and 8, giving "c8".
void AppendHex(std::string& text, uint32_t byte) {
  static constexpr char digits[] = "0123456789abcdef";
  text += digits[byte >> 4];
  text += digits[byte & 15];
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The hexadecimal pairs of `html` (without "#") as channels 0..1.
class HtmlPairs {
 public:
  HtmlPairs(std::string_view html, size_t pairs) {
    for (char c : html) {
      if (c != '#') text_ += c;
    }
    // This check keeps `At` within the text for the pairs asked for. Characters beyond them are
    // ignored, so eight digits also pass where three pairs are wanted.
    if (text_.size() < pairs * 2) {
      throw ArgumentOutOfRangeError("the colour text has fewer than " + std::to_string(pairs * 2) + " characters",
                                    "html");
    }
  }
  // `index` is a character position, not a pair number: the second pair is `At(2)`. "80" gives 8 ×
  // 16 + 0 = 128, then 128 / 255, about 0.502.
  float At(size_t index) const {
    const int high = HexDigit(text_[index]), low = HexDigit(text_[index + 1]);
    if (high < 0 || low < 0) throw FormatError("'" + text_.substr(index, 2) + "' is no hexadecimal pair");
    return static_cast<float>(high * 16 + low) / 255.f;
  }

 private:
  std::string text_;
};

// `part` indexes the array: 0 is hue, 1 saturation, 2 value.
Color WithHsv(Color color, int part, float value) {
  float hsv[3];
  Color::RGBToHSV(color, hsv[0], hsv[1], hsv[2]);
  hsv[part] = value;
  return SetHsv(color, hsv[0], hsv[1], hsv[2]);
}

}  // namespace

Color SetR(Color color, float value) {
  color.r = Mathf::Clamp01(value);
  return color;
}
Color SetG(Color color, float value) {
  color.g = Mathf::Clamp01(value);
  return color;
}
Color SetB(Color color, float value) {
  color.b = Mathf::Clamp01(value);
  return color;
}
Color SetA(Color color, float value) {
  color.a = Mathf::Clamp01(value);
  return color;
}

int GetRgbValue(Color color) {
  // The 64-bit terms keep the products from overflowing before the sum is cut to 32 bits. White
  // gives 255 × 65025 + 255 × 255 + 255 = 16646655.
  const int64_t sum = Truncate(color.r * 255.f) * 65025 + Truncate(color.g * 255.f) * 255 + Truncate(color.b * 255.f);
  return static_cast<int32_t>(static_cast<uint32_t>(sum));
}

float GetH(Color color) {
  float h, s, v;
  Color::RGBToHSV(color, h, s, v);
  return h;
}
float GetS(Color color) {
  float h, s, v;
  Color::RGBToHSV(color, h, s, v);
  return s;
}
float GetV(Color color) {
  float h, s, v;
  Color::RGBToHSV(color, h, s, v);
  return v;
}
// A grey has saturation 0, so a new hue leaves it grey.
Color SetH(Color color, float h) { return WithHsv(color, 0, h); }
Color SetS(Color color, float s) { return WithHsv(color, 1, s); }
Color SetV(Color color, float v) { return WithHsv(color, 2, v); }
Color SetHsv(Color color, float h, float s, float v) {
  Color made = Color::HSVToRGB(h, s, v);
  // HSV carries no alpha, so it is copied back from the source colour.
  made.a = color.a;
  return made;
}

Color ComplementaryColor(Color color, bool inverseAlpha) {
  return {1 - color.r, 1 - color.g, 1 - color.b, inverseAlpha ? 1 - color.a : color.a};
}

float GrayLevel(Color color) { return (color.r + color.g + color.b) / 3.f; }

float GetPerceivedBrightness(Color color) {
  // The weights add up to 1, so white gives 1.
  return std::sqrt(0.241f * color.r * color.r + 0.691f * color.g * color.g + 0.068f * color.b * color.b);
}

uint32_t ToArgb32(Color color) {
  // `Byte` returns an unsigned value, so shifting alpha into the top bits cannot overflow a signed
  // integer. Opaque red gives 0xFFFF0000.
  return Byte(color.a) << 24 | Byte(color.r) << 16 | Byte(color.g) << 8 | Byte(color.b);
}

Color FromArgb32(Color, uint32_t argb32) {
  auto channel = [argb32](int shift) { return static_cast<float>((argb32 >> shift) & 0xff) / 255.f; };
  // The shifts follow the r, g, b, a order of the initialiser, hence alpha, the top byte, comes
  // last.
  return {channel(16), channel(8), channel(0), channel(24)};
}

std::string GetHtmlRgb(Color color) {
  std::string text = "#";
  AppendHex(text, Byte(color.r));
  AppendHex(text, Byte(color.g));
  AppendHex(text, Byte(color.b));
  return text;
}

std::string GetHtmlRgba(Color color) {
  std::string text = GetHtmlRgb(color);
  AppendHex(text, Byte(color.a));
  return text;
}

Color SetHtmlRgb(Color color, std::string_view html) {
  const HtmlPairs pairs(html, 3);
  return {pairs.At(0), pairs.At(2), pairs.At(4), color.a};
}

Color SetHtmlRgba(Color, std::string_view html) {
  const HtmlPairs pairs(html, 4);
  return {pairs.At(0), pairs.At(2), pairs.At(4), pairs.At(6)};
}

Color Normalize(Color color) {
  const float length = std::sqrt(color.r * color.r + color.g * color.g + color.b * color.b);
  // Keeps near-black colours from being divided by a length close to zero. Otherwise (0.3, 0, 0.4)
  // has length 0.5 and becomes (0.6, 0, 0.8).
  if (length <= 1e-5f) return {0, 0, 0, color.a};
  return {color.r / length, color.g / length, color.b / length, color.a};
}

Color Clamp(Color color, float min, float max) {
  return {Mathf::Clamp(color.r, min, max), Mathf::Clamp(color.g, min, max), Mathf::Clamp(color.b, min, max),
          Mathf::Clamp(color.a, min, max)};
}

Color Clamp(Color color, Color min, Color max) {
  // Bounds are ordered per channel, so one colour may hold the lower red and the upper green. With
  // bounds 0.8 and 0.2, a value of 0.5 stays 0.5.
  auto channel = [](float value, float a, float b) { return Mathf::Clamp(value, std::min(a, b), std::max(a, b)); };
  return {channel(color.r, min.r, max.r), channel(color.g, min.g, max.g), channel(color.b, min.b, max.b),
          channel(color.a, min.a, max.a)};
}

}  // namespace Zyn::Extension::ColorExtension
