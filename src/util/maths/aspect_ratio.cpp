#include "util/maths/aspect_ratio.h"

#include <cmath>

namespace Zyn::Maths::AspectRatio {
namespace {

/// The nearest whole number, halves to even.
double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double difference = value - floor;
  if (difference != 0.5) return difference < 0.5 ? floor : floor + 1;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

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
