/*
 * Gives byte colours indexing, text and interpolation. Lerp clamps t and hands over to
 * LerpUnclamped, which blends each channel, alpha included, through Blend.
 */
#include "core/maths/color32.h"

#include <cmath>

#include "core/errors.h"
#include "core/maths/fixed_text.h"
#include "core/maths/mathf.h"

namespace Core {

namespace {

// The subtraction is done in int, so it can go negative. From 0 to 255 at 0.5 is 127.5, cut to
// 127.
std::uint8_t Blend(std::uint8_t from, std::uint8_t to, float t) {
  const float value = from + (to - from) * t;
  // A float outside the byte range has no defined conversion, so both ends saturate first; the
  // negated test also sends NaN to 0.
  if (!(value > 0.f)) return 0;
  if (value >= 255.f) return 255;
  return static_cast<std::uint8_t>(value);
}

}  // namespace

std::uint8_t Color32::operator[](int index) const {
  switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: ThrowIndexOutOfRange(index, 4);
  }
}

std::uint8_t& Color32::operator[](int index) {
  switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: ThrowIndexOutOfRange(index, 4);
  }
}

std::string Color32::ToString() const { return "RGBA" + FixedText::Tuple({r, g, b, a}); }

Color32 Color32::Lerp(Color32 from, Color32 to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

Color32 Color32::LerpUnclamped(Color32 from, Color32 to, float t) {
  return {Blend(from.r, to.r, t), Blend(from.g, to.g, t), Blend(from.b, to.b, t), Blend(from.a, to.a, t)};
}

}  // namespace Core
