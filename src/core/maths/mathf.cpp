/*
 * Rounds, wraps, eases and springs floats, and finds powers of two. The int conversions share
 * SaturatingInt, and the angle functions build on DeltaAngle, which wraps through Repeat, before
 * handing an unwrapped target to the linear form. No state is kept here.
 */
#include "core/maths/mathf.h"

#include "core/errors.h"

namespace Core::Mathf {

void ThrowAbsOverflow() { throw OverflowError("The absolute value of INT_MIN is no int."); }

namespace {

int SaturatingInt(float whole) {
  if (std::isnan(whole)) return 0;
  // 2^31 is exact as a float; the largest float below it converts exactly.
  if (whole >= 2147483648.f) return std::numeric_limits<int>::max();
  // -2^31 is itself an int, so it passes this strict test and reaches the cast.
  if (whole < -2147483648.f) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

}  // namespace

float Min(std::initializer_list<float> values) {
  float result = values.size() == 0 ? 0.f : *values.begin();
  for (const float value : values) result = value < result ? value : result;
  return result;
}

float Max(std::initializer_list<float> values) {
  float result = values.size() == 0 ? 0.f : *values.begin();
  for (const float value : values) result = value > result ? value : result;
  return result;
}

float Round(float f) {
  const float away = std::round(f);
  if (std::fabs(f - std::trunc(f)) != 0.5f) return away;
  // Only exact halves get here. Halving first leaves a quarter fraction that rounds to the nearer
  // even half: 2.5 becomes 1.25, then 1, then 2, while 3.5 becomes 1.75, then 2, then 4.
  return 2.f * std::round(f * 0.5f);
}

int RoundToInt(float f) { return SaturatingInt(Round(f)); }
int FloorToInt(float f) { return SaturatingInt(std::floor(f)); }
int CeilToInt(float f) { return SaturatingInt(std::ceil(f)); }

bool Approximately(float a, float b) {
  // The tolerance shrinks with the values, so against 0 only a few denormals count as equal: 1e-6
  // and 0 differ.
  return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}

float Repeat(float t, float length) {
  if (length == 0.f) return 0.f;
  // Floor, unlike truncation, handles negative t: for -1 and 3 it gives -1, and -1 + 3 is 2. The
  // clamp catches rounding that lands just outside the range.
  return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.f);
  // For t = 4 and length 3, the wrap over 6 leaves 4 and the fold gives 3 - 1 = 2.
  return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.f);
  // From 10 to 350 the wrap gives 340, which becomes -20, the shorter way round.
  if (delta > 180.f) delta -= 360.f;
  return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Within reach the caller's own target is returned, which may be whole turns away from
  // `current`; otherwise the result stays near `current`.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.f * t * t * t + 3.f * t * t;
  return to * t + from * (1.f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  // A rational approximation of exp(-x): x = 1 gives 1 / 2.715, about 0.368.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  // `target` is replaced below by one within the speed limit, so the overshoot test needs the real
  // one kept.
  const float goal = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((goal - current > 0.f) == (output > goal)) {
    // Overshot, or already there: settle on the goal at rest.
    output = goal;
    velocity = 0.f;
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

float GammaToLinearSpace(float value) {
  if (value <= 0.04045f) return value / 12.92f;
  return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToGammaSpace(float value) {
  if (value <= 0.0031308f) return value * 12.92f;
  return 1.055f * std::pow(value, 1.f / 2.4f) - 0.055f;
}

bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

int NextPowerOfTwo(int value) {
  // 2^30 is the largest power of two an int holds; a larger value would make the loop shift past
  // it.
  if (value <= 0 || value > (1 << 30)) return 0;
  int power = 1;
  while (power < value) power <<= 1;
  return power;
}

int ClosestPowerOfTwo(int value) {
  if (value <= 1) return 1;
  const int above = NextPowerOfTwo(value);
  if (above == 0) return 1 << 30;
  const int below = above >> 1;
  // For 5 the gaps to 4 and 8 are 1 and 3, so 4 wins; for 6 both are 2 and the strict comparison
  // picks 8.
  return value - below < above - value ? below : above;
}

}  // namespace Core::Mathf
