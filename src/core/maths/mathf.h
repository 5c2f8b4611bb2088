#pragma once

#include <cmath>
#include <concepts>
#include <initializer_list>
#include <limits>

// Float helpers for the engine and the game. Angles are in degrees unless a name says radians. The integer forms of
// Abs, Min, Max and Clamp take only ints, so that `Clamp(value, 0, 1)` with a float value picks the float form.
namespace Core::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
/// The smallest positive float (a denormal).
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

inline float Sqrt(float f) { return std::sqrt(f); }
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Exp(float f) { return std::exp(f); }
inline float Log(float f) { return std::log(f); }
inline float Log(float f, float base) { return std::log(f) / std::log(base); }
inline float Log10(float f) { return std::log10(f); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }

constexpr float Abs(float f) { return f < 0 ? -f : f; }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
/// The smallest (largest) of the values; 0 for none.
float Min(std::initializer_list<float> values);
float Max(std::initializer_list<float> values);
/// 1 for zero and positive values, -1 for negative ones (and NaN).
constexpr float Sign(float f) { return f >= 0 ? 1.f : -1.f; }

[[noreturn]] void ThrowAbsOverflow();

/// Throws OverflowError for INT_MIN, whose absolute value is no int.
template <std::same_as<int> T>
constexpr int Abs(T value) {
  if (value == std::numeric_limits<int>::min()) ThrowAbsOverflow();
  return value < 0 ? -value : value;
}
template <std::same_as<int> T>
constexpr int Min(T a, T b) {
  return a < b ? a : b;
}
template <std::same_as<int> T>
constexpr int Max(T a, T b) {
  return a > b ? a : b;
}
template <std::same_as<int> T>
constexpr int Min(std::initializer_list<T> values) {
  int result = values.size() == 0 ? 0 : *values.begin();
  for (const int value : values) result = value < result ? value : result;
  return result;
}
template <std::same_as<int> T>
constexpr int Max(std::initializer_list<T> values) {
  int result = values.size() == 0 ? 0 : *values.begin();
  for (const int value : values) result = value > result ? value : result;
  return result;
}
template <std::same_as<int> T>
constexpr int Clamp(T value, T min, T max) {
  return value < min ? min : value > max ? max : value;
}

/// `min` below it, `max` above it; a NaN value stays NaN.
constexpr float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// t is clamped to 0..1 first.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// Where `value` lies between a and b, clamped to 0..1; 0 when a equals b.
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.f; }

/// Nearest whole value; halves go to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
float Round(float f);
/// These convert with saturation: beyond the int range they give INT_MIN or INT_MAX, NaN gives 0.
int RoundToInt(float f);
int FloorToInt(float f);
int CeilToInt(float f);

/// Whether a and b are equal within a relative tolerance of 1e-6 (and an absolute one of 8 denormal steps).
bool Approximately(float a, float b);

/// t wrapped into 0..length (Repeat(-1, 3) is 2); 0 for a length of 0.
float Repeat(float t, float length);
/// t bounced between 0 and length.
float PingPong(float t, float length);
/// The shortest signed difference from `current` to `target`, in -180..180.
float DeltaAngle(float current, float target);
/// Lerp along the shorter arc; t clamped to 0..1. The result is not wrapped.
float LerpAngle(float a, float b, float t);
/// `current` moved toward `target` by at most `maxDelta`; a negative maxDelta moves away.
float MoveTowards(float current, float target, float maxDelta);
/// As MoveTowards, along the shorter arc; the result is not wrapped.
float MoveTowardsAngle(float current, float target, float maxDelta);
/// Hermite ease from `from` to `to`; t clamped to 0..1.
float SmoothStep(float from, float to, float t);

/// A critically damped spring toward `target` that reaches it in about `smoothTime` seconds (at least 1e-4), moving no
/// faster than `maxSpeed`, over a step of `deltaTime` seconds. `velocity` is the caller's state between calls. A step
/// of 0 leaves the value where it is. It never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
/// As SmoothDamp for angles in degrees, along the shorter arc.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// The sRGB transfer functions, for colour channels in 0..1.
float GammaToLinearSpace(float value);
float LinearToGammaSpace(float value);

bool IsPowerOfTwo(int value);
/// The smallest power of two at or above `value` (0 for 0 and below, and above 2^30).
int NextPowerOfTwo(int value);
/// The nearest power of two (1 for 0 and below; ties go up).
int ClosestPowerOfTwo(int value);

}  // namespace Core::Mathf
