// Curves, shaped interpolation, comparison, rounding and remapping.
#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/maths/mathf.h"
#include "util/maths/math_util.h"

namespace Zyn::Maths::MathUtil {
namespace {

// Keeps pi at float precision for the quarter-wave and overshoot curves below.
constexpr float Pi = 3.14159265358979f;
float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }
// The clamp here stops the curves built on this helper from leaving the range between a and b.
// Berp does its own blend because it has to leave it.
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

// Applies a float form to each component.
template <class F>
Vector2 Each(Vector2 a, Vector2 b, F&& f) {
  return {f(a.x, b.x), f(a.y, b.y)};
}
template <class F>
Vector3 Each(Vector3 a, Vector3 b, F&& f) {
  return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z)};
}

}  // namespace

Vector3 GetBezierPoint(Vector3 p1, Vector3 p2, Vector3 p3, float delta) {
  // delta is not clamped, so values outside 0 to 1 extend the curve past its ends. The three
  // weights sum to 1; at 0.5 they are 0.25, 0.5 and 0.25.
  const float t = delta, u = 1 - t;
  return p1 * (u * u) + p2 * (2 * t * u) + p3 * (t * t);
}

Vector3 GetBezierPoint(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float delta) {
  const float t = delta, u = 1 - t;
  return p1 * (u * u * u) + p2 * (3 * t * u * u) + p3 * (3 * t * t * u) + p4 * (t * t * t);
}

std::vector<Vector3> GetBezierPoints(std::span<const Vector3> points, int count) {
  std::vector<Vector3> sampled;
  // The number of control points picks the curve: three make it quadratic, four cubic. Anything
  // else, or a negative count, yields an empty list.
  if (count < 0 || (points.size() != 3 && points.size() != 4)) return sampled;
  // The loop includes both ends, so count is the number of steps and the list holds count + 1
  // points. A count of 4 samples at 0, 0.25, 0.5, 0.75 and 1.
  for (int i = 0; i <= count; ++i) {
    // A count of 0 would divide zero by zero; it yields the start point alone instead.
    const float t = count == 0 ? 0.f : static_cast<float>(i) / static_cast<float>(count);
    sampled.push_back(points.size() == 3 ? GetBezierPoint(points[0], points[1], points[2], t)
                                         : GetBezierPoint(points[0], points[1], points[2], points[3], t));
  }
  return sampled;
}

Vector3 CatmullRom(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float delta) {
  // The tangent at p2 is half the chord between its neighbours, and likewise at p3. The curve
  // therefore runs from p2 at 0 to p3 at 1, while p1 and p4 merely bend it.
  const Vector3 m1 = (p3 - p1) * 0.5f;
  const Vector3 m2 = (p4 - p2) * 0.5f;
  const Vector3 b = (p3 - p2) * 3 - m1 * 2 - m2;
  const Vector3 a = (p3 - p2) * -2 + m1 + m2;
  const float t = delta;
  return p2 + m1 * t + b * (t * t) + a * (t * t * t);
}

std::vector<Vector3> GetPathControlPointGenerator(std::span<const Vector3> path) {
  const size_t n = path.size();
  if (n == 0) ThrowIndexOutOfRange(0, 0);
  // One extra slot at each end gives the first and last path points the outer neighbour that the
  // four-point interpolation needs.
  std::vector<Vector3> q(n + 2);
  std::copy(path.begin(), path.end(), q.begin() + 1);
  // An open path gets its outer points by mirroring the neighbour through the end point, which
  // continues the end segment in a straight line.
  q[0] = q[1] + (q[1] - q[2]);
  q[n + 1] = q[n] + (q[n] - q[n - 1]);
  // On a closed path the outer points are borrowed from across the seam, replacing the mirrored
  // ones, so the direction matches where the loop joins. The path A, B, C, A becomes C, A, B, C,
  // A, B.
  if (q[1] == q[n]) {
    q[0] = q[n - 1];
    q[n + 1] = q[2];
  }
  return q;
}

Vector3 GetPathInterpValue(std::span<const Vector3> points, float delta) {
  if (points.size() < 4) ThrowIndexOutOfRange(static_cast<long long>(points.size()), points.size());
  // Each section needs four consecutive points, so six points give three sections.
  const int sections = static_cast<int>(points.size()) - 3;
  // The clamp keeps delta 1 in the last section. With three sections, 1 scales to 3, is held at
  // index 2, and u becomes 1; delta 0.5 scales to 1.5, giving index 1 and u 0.5.
  const int i = std::clamp(static_cast<int>(std::floor(delta * static_cast<float>(sections))), 0, sections - 1);
  const float u = delta * static_cast<float>(sections) - static_cast<float>(i);
  const Vector3 a = points[size_t(i)], b = points[size_t(i) + 1], c = points[size_t(i) + 2], d = points[size_t(i) + 3];
  // This is the CatmullRom polynomial multiplied out, running from b at u 0 to c at u 1.
  return ((a * -1 + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (c - a) * u + b * 2) *
         0.5f;
}

std::vector<Vector3> GetCurvePathPoints(std::span<const Vector3> wayPoints) {
  std::vector<Vector3> curve;
  // This test must precede the control point step, which throws on an empty path.
  if (wayPoints.size() < 2) return curve;
  const std::vector<Vector3> control = GetPathControlPointGenerator(wayPoints);
  long long total = 0;
  for (size_t i = 0; i + 1 < wayPoints.size(); ++i) {
    // Each gap is truncated and divided by 4 on its own, so gaps of 10 and 7 add 2 and 1 samples,
    // and a gap shorter than 4 adds none. A total of 0 skips the loop below, and with it the
    // division by total.
    total += static_cast<long long>(std::trunc(Vector3::Distance(wayPoints[i], wayPoints[i + 1]))) / 4;
  }
  // Counting from 1 leaves the first waypoint out, while the final sample at 1 lands on the last.
  // Every gap gets an equal share of the parameter, so samples lie closer together on short gaps.
  for (long long j = 1; j <= total; ++j) {
    curve.push_back(GetPathInterpValue(control, static_cast<float>(j) / static_cast<float>(total)));
  }
  return curve;
}

Vector2 MoveTowardsAngle(Vector2 from, Vector2 to, float delta) {
  // delta limits each component separately, not the length of the combined change.
  return Each(from, to, [delta](float a, float b) { return Mathf::MoveTowardsAngle(a, b, delta); });
}
Vector3 MoveTowardsAngle(Vector3 from, Vector3 to, float delta) {
  return Each(from, to, [delta](float a, float b) { return Mathf::MoveTowardsAngle(a, b, delta); });
}

float Hermite(float start, float end, float delta) {
  const float t = Clamp01(delta);
  // The cubic flattens at both ends: a delta of 0.25 becomes 0.15625.
  return Lerp(start, end, t * t * (3 - 2 * t));
}
Vector2 Hermite(Vector2 start, Vector2 end, float delta) {
  return Each(start, end, [delta](float a, float b) { return Hermite(a, b, delta); });
}
Vector3 Hermite(Vector3 start, Vector3 end, float delta) {
  return Each(start, end, [delta](float a, float b) { return Hermite(a, b, delta); });
}

// A quarter sine wave starts fast and settles gently; halfway in, about 0.71 of the distance is
// covered.
float Sinerp(float start, float end, float delta) { return Lerp(start, end, std::sin(Clamp01(delta) * Pi * 0.5f)); }
Vector2 Sinerp(Vector2 start, Vector2 end, float delta) {
  return Each(start, end, [delta](float a, float b) { return Sinerp(a, b, delta); });
}
Vector3 Sinerp(Vector3 start, Vector3 end, float delta) {
  return Each(start, end, [delta](float a, float b) { return Sinerp(a, b, delta); });
}

// The mirror image of Sinerp starts gently and ends fast, with about 0.29 covered halfway.
float Coserp(float start, float end, float delta) { return Lerp(start, end, 1 - std::cos(Clamp01(delta) * Pi * 0.5f)); }
Vector2 Coserp(Vector2 start, Vector2 end, float delta) {
  return Each(start, end, [delta](float a, float b) { return Coserp(a, b, delta); });
}
Vector3 Coserp(Vector3 start, Vector3 end, float delta) {
  return Each(start, end, [delta](float a, float b) { return Coserp(a, b, delta); });
}

float Berp(float start, float end, float delta) {
  const float t = Clamp01(delta);
  const float shaped =
      (std::sin(t * Pi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
  // The blend is written out because Lerp would clamp away the overshoot: at t 0.5 shaped is about
  // 1.05. It returns to exactly 1 at t 1, where the power term vanishes.
  return start + (end - start) * shaped;
}
Vector2 Berp(Vector2 start, Vector2 end, float delta) {
  return Each(start, end, [delta](float a, float b) { return Berp(a, b, delta); });
}
Vector3 Berp(Vector3 start, Vector3 end, float delta) {
  return Each(start, end, [delta](float a, float b) { return Berp(a, b, delta); });
}

float SmoothStep(float value, float min, float max) {
  // std::clamp needs ordered bounds, hence the min and max calls, while the division keeps the
  // given order so that a reversed range runs backwards. Value 2 from 10 to 0 gives x 0.8. The
  // bounds must differ.
  const float x = (std::clamp(value, std::min(min, max), std::max(min, max)) - min) / (max - min);
  return -2 * x * x * x + 3 * x * x;
}
Vector2 SmoothStep(Vector2 value, float min, float max) {
  return {SmoothStep(value.x, min, max), SmoothStep(value.y, min, max)};
}
Vector3 SmoothStep(Vector3 value, float min, float max) {
  return {SmoothStep(value.x, min, max), SmoothStep(value.y, min, max), SmoothStep(value.z, min, max)};
}

// The phase grows with the square of x + 1, so the bounces quicken as x nears 1, while the factor
// 1 - x shrinks them to zero there.
float Bounce(float x) { return std::fabs(std::sin(6.28f * (x + 1) * (x + 1)) * (1 - x)); }
Vector2 Bounce(Vector2 vec) { return {Bounce(vec.x), Bounce(vec.y)}; }
Vector3 Bounce(Vector3 vec) { return {Bounce(vec.x), Bounce(vec.y), Bounce(vec.z)}; }

float Clerp(float start, float end, float delta) {
  const float d = end - start;
  // For angles in 0 to 360, a gap beyond 180 is crossed through the wrap. From 350 to 10 the path
  // is 20 degrees upwards, so delta 0.5 gives 360; the result is not wrapped back.
  if (d < -180) return start + ((360 - start) + end) * delta;
  if (d > 180) return start - ((360 - end) + start) * delta;
  return start + d * delta;
}
Vector3 Clerp(Vector3 start, Vector3 end, float delta) {
  return Each(start, end, [delta](float a, float b) { return Clerp(a, b, delta); });
}

bool Approx(float value, float about) { return std::fabs(value - about) < FloatPrecision; }
bool Approx(float value, float about, float range) { return std::fabs(value - about) < range; }
// Comparing squares avoids a square root, so the tolerance is squared as well.
bool Approx(Vector3 value, Vector3 about) { return (value - about).SqrMagnitude() < FloatPrecision * FloatPrecision; }
bool Approx(Vector3 value, Vector3 about, float range) { return (value - about).SqrMagnitude() < range * range; }

double Exp2(double n) { return std::exp(n * 0.6931471805599453); }

double RoundToSignificantDigits(double value, int digits) {
  // Zero has no logarithm, so values this close to it return early.
  if (std::fabs(value) < FloatPrecision) return 0;
  // scale counts the digits before the decimal point: 4 for 1234, and -1 for 0.01234.
  const int scale = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
  if (digits >= scale) {
    const int decimals = digits - scale;
    if (decimals > 15) throw ArgumentOutOfRangeError("a value rounds to at most 15 decimals", "digits");
    const double power = std::pow(10.0, decimals);
    // With two digits, 0.01234 has three decimals and becomes 0.012. Under the default rounding
    // mode ties go to the even neighbour, so 2.5 at one digit gives 2.
    return std::nearbyint(value * power) / power;
  }
  // Here whole digits are dropped: 1234 at two digits is divided by 100, rounded to 12 and scaled
  // back to 1200.
  const double p = std::pow(10.0, scale - digits);
  return p * std::nearbyint(value / p);
}

float RoundToSignificantDigitsFloat(float value, int digits) {
  return static_cast<float>(RoundToSignificantDigits(static_cast<double>(value), digits));
}

// min and max must differ. The result is not limited to 0 to 1, and a reversed range is allowed.
float Linear01(float value, float min, float max) { return (value - min) / (max - min); }
float Linear01Clamped(float value, float min, float max) { return Clamp01(Linear01(value, min, max)); }
float Linear(float value, float min, float max, float outputMin, float outputMax) {
  // Values outside the input range carry on along the same line: 15 on 0 to 10 maps to 250 on 100
  // to 200, where LinearClamped stops at 200.
  return outputMin + (value - min) / (max - min) * (outputMax - outputMin);
}
float LinearClamped(float value, float min, float max, float outputMin, float outputMax) {
  return outputMin + (outputMax - outputMin) * Linear01Clamped(value, min, max);
}
float ClampMin0(float value) { return std::max(value, 0.f); }
float ClampMax0(float value) { return std::min(value, 0.f); }
float ClampMin(float value, float min) { return value < min ? min : value; }
float ClampMax(float value, float max) { return value > max ? max : value; }

}  // namespace Zyn::Maths::MathUtil
