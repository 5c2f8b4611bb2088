#pragma once

// Helpers on RGBA float colours: channel setters, HSV access, grey levels, packed 32-bit and hexadecimal text forms.
// Each takes the colour by value and returns a new one. HSV is the hexcone model with all three parts in 0..1.
// Pure.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/maths/color.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::ColorExtension {

/// The colour with one channel replaced by `value` clamped to 0..1.
Color SetR(Color color, float value);
Color SetG(Color color, float value);
Color SetB(Color color, float value);
Color SetA(Color color, float value);

/// trunc(r·255)·65025 + trunc(g·255)·255 + trunc(b·255): a base-255 number. Channels are not clamped; the sum wraps
/// as a 32-bit integer.
int GetRgbValue(Color color);

float GetH(Color color);
float GetS(Color color);
float GetV(Color color);
/// The colour through HSV with one part replaced; alpha kept.
Color SetH(Color color, float h);
Color SetS(Color color, float s);
Color SetV(Color color, float v);
/// The colour made from h, s and v, with the given colour's alpha.
Color SetHsv(Color color, float h, float s, float v);

/// (1 - r, 1 - g, 1 - b) with alpha a, or 1 - a when `inverseAlpha`.
Color ComplementaryColor(Color color, bool inverseAlpha);
/// (r + g + b) / 3.
float GrayLevel(Color color);
/// sqrt(0.241 r² + 0.691 g² + 0.068 b²).
float GetPerceivedBrightness(Color color);

/// 0xAARRGGBB, each channel clamped to 0..1 and truncated to 0..255.
uint32_t ToArgb32(Color color);
/// The colour of 0xAARRGGBB; the given colour is not used.
Color FromArgb32(Color color, uint32_t argb32);
/// "#rrggbb" in lower-case hexadecimal, channels clamped to 0..1 and truncated to 0..255.
std::string GetHtmlRgb(Color color);
/// "#rrggbbaa".
std::string GetHtmlRgba(Color color);
/// Reads the pairs of hexadecimal digits at 0, 2 and 4 of `html` with every "#" removed into r, g and b; alpha
/// kept. Fewer than 6 characters raise ArgumentOutOfRangeError, a pair that is not two hexadecimal digits
/// FormatError.
Color SetHtmlRgb(Color color, std::string_view html);
/// The same with a fourth pair, at 6, for alpha; fewer than 8 characters raise ArgumentOutOfRangeError.
Color SetHtmlRgba(Color color, std::string_view html);

/// (r, g, b) scaled to length 1, alpha kept; black for a length of at most 1e-5.
Color Normalize(Color color);
/// Each of the four channels: below `min` gives `min`, else above `max` gives `max`.
Color Clamp(Color color, float min, float max);
/// Each channel into its own bounds, the smaller of the two being the lower one.
Color Clamp(Color color, Color min, Color max);

}  // namespace Zyn::Extension::ColorExtension
