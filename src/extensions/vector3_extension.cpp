/*
 * Component arithmetic on three-component vectors, with two parts that need more care. The segment
 * distance works from the three side lengths of a triangle, in double precision. Rounding checks
 * the digit count once, then scales each component, rounds it half to even and scales it back.
 */
#include "extensions/vector3_extension.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/maths/mathf.h"

namespace Zyn::Extension::Vector3Extension {
namespace {

// Halves to the even neighbour, whatever the floating-point environment's rounding mode.
double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double rest = value - floor;
  // The rest is measured from the floor, so negatives work alike: 2.5 gives 2, 3.5 gives 4, and
  // -2.5 has floor -3, which is odd, so it gives -2.
  if (rest > 0.5) return floor + 1;
  if (rest < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// As the standard library rounds a double to `digits` decimals: scaled, rounded, scaled back; values too large to
// have fractional digits stay as they are.
double RoundDigits(double value, int digits) {
  static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  // NaN fails the size comparison, so the finiteness test is what returns it unchanged.
  if (std::fabs(value) >= 1e16 || !std::isfinite(value)) return value;
  // `digits` indexes the table unchecked and must be 0 to 15, which Round ensures. With 2 digits,
  // 0.125 becomes 12.5, then 12, then 0.12.
  const double power = powers[digits];
  return RoundHalfEven(value * power) / power;
}

}  // namespace

float Distance2Point(Vector3 vector, Vector3 point) { return Vector3::Distance(vector, point); }

float Distance2Line(Vector2 vector, Vector2 linePoint1, Vector2 linePoint2) {
  const double a = Vector2::Distance(linePoint1, linePoint2);
  const double b = Vector2::Distance(linePoint1, vector);
  const double c = Vector2::Distance(linePoint2, vector);
  constexpr double near = 0.000001;
  if (b <= near || c <= near) return 0;
  // By the law of cosines, this holds when the angle at `linePoint1` is right or obtuse, so that
  // end is nearest. The test on `a` also keeps a segment without length from reaching the division
  // below.
  if (a <= near || c * c >= a * a + b * b) return static_cast<float>(b);
  if (b * b >= a * a + c * c) return static_cast<float>(c);
  // Heron's formula gives the area, and twice the area over the base is the height. For (3, 4) and
  // the segment (0, 0) to (10, 0), the area is 20 and the distance 2 * 20 / 10 = 4.
  const double s = (a + b + c) / 2;
  // The triangle's area may round to a hair below zero for a point on the segment.
  return static_cast<float>(2 * std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c))) / a);
}

Vector3 Clamp01(Vector3 vector) { return Clamp(vector, 0, 1); }
Vector3 Clamp(Vector3 vector, float min, float max) {
  return {Mathf::Clamp(vector.x, min, max), Mathf::Clamp(vector.y, min, max), Mathf::Clamp(vector.z, min, max)};
}
Vector3 Clamp(Vector3 vector, Vector3 min, Vector3 max) {
  return {Mathf::Clamp(vector.x, min.x, max.x), Mathf::Clamp(vector.y, min.y, max.y),
          Mathf::Clamp(vector.z, min.z, max.z)};
}
Vector3 Flip(Vector3 vector) { return {-vector.x, -vector.y, -vector.z}; }
Vector3 FlipX(Vector3 vector) { return {-vector.x, vector.y, vector.z}; }
Vector3 FlipY(Vector3 vector) { return {vector.x, -vector.y, vector.z}; }
Vector3 FlipZ(Vector3 vector) { return {vector.x, vector.y, -vector.z}; }
Vector2 GetXy(Vector3 vector) { return {vector.x, vector.y}; }
Vector2 GetYz(Vector3 vector) { return {vector.y, vector.z}; }
Vector2 GetXz(Vector3 vector) { return {vector.x, vector.z}; }

Vector3 Round(Vector3 vector, int value) {
  if (value < 0 || value > 15) throw ArgumentOutOfRangeError("Rounding digits must be between 0 and 15.", "value");
  auto round = [value](float component) { return static_cast<float>(RoundDigits(component, value)); };
  return {round(vector.x), round(vector.y), round(vector.z)};
}

}  // namespace Zyn::Extension::Vector3Extension
