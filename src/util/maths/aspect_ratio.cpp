#include "util/maths/aspect_ratio.h"

#include <cmath>

#include "util/scalar_convert.h"

namespace Zyn::Maths::AspectRatio {
namespace {

using Util::ScalarConvert::Detail::RoundHalfEven;

Core::Vector2 Ratio(float ratio) {
  if (!std::isfinite(ratio) || ratio == 0) return {0, 0};
  // Among any 200 multiples one lies within 0.005 of a whole number, so the search ends by then; the bound only
  // guards against rounding.
  float multiple = ratio;
  double twoDecimals = 0;
  int k = 1;
  for (; k <= 1000; ++k) {
    multiple = ratio * static_cast<float>(k);
    twoDecimals = RoundHalfEven(static_cast<double>(multiple) * 100.0) / 100.0;
    if (std::abs(twoDecimals - RoundHalfEven(multiple)) < 0.000001) break;
  }
  return {static_cast<float>(twoDecimals), static_cast<float>(k)};
}

}  // namespace

Core::Vector2 GetAspectRatio(int x, int y) {
  if (y == 0) return {0, 0};
  return Ratio(static_cast<float>(x) / static_cast<float>(y));
}

Core::Vector2 GetAspectRatio(Core::Vector2 xy) {
  if (xy.y == 0) return {0, 0};
  return Ratio(xy.x / xy.y);
}

}  // namespace Zyn::Maths::AspectRatio
