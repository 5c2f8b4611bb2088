#pragma once

#include <cmath>
#include <limits>
#include <string>

namespace Core {

struct Vector3;
struct Vector4;

/// A 2D vector of floats (screen and UI space: +x right, +y up).
///
/// `==` is approximate: two vectors are equal when their squared distance is below 1e-10. Division by zero follows IEEE
/// (infinities); it never traps. Normalising a vector shorter than 1e-5 gives zero.
struct Vector2 {
  float x = 0;
  float y = 0;

  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;
  static const Vector2 positiveInfinity;
  static const Vector2 negativeInfinity;

  /// x for 0, y for 1; any other index throws IndexOutOfRangeError.
  float operator[](int index) const;
  float& operator[](int index);

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const;
  void Normalize() { *this = Normalized(); }
  constexpr void Set(float newX, float newY) {
    x = newX;
    y = newY;
  }
  /// "(1.00, 2.00)" with `decimals` digits, invariant.
  std::string ToString(int decimals = 2) const;

  /// (x, y, 0). Widening is implicit; narrowing a Vector3 needs an explicit cast.
  constexpr operator Vector3() const;
  /// (x, y, 0, 0).
  explicit constexpr operator Vector4() const;

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  /// The unsigned angle in degrees (0..180); 0 when either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to);
  /// The angle in degrees, positive counterclockwise (-180..180).
  static float SignedAngle(Vector2 from, Vector2 to);
  static float Distance(Vector2 a, Vector2 b);
  /// t clamped to 0..1.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t);
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal);
  /// Turned 90 degrees counterclockwise: (-y, x).
  static constexpr Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }
  static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
  /// See Mathf::SmoothDamp; per component of the offset, with the speed limit on its length.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
constexpr Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }

inline constexpr Vector2 Vector2::zero{0.f, 0.f};
inline constexpr Vector2 Vector2::one{1.f, 1.f};
inline constexpr Vector2 Vector2::up{0.f, 1.f};
inline constexpr Vector2 Vector2::down{0.f, -1.f};
inline constexpr Vector2 Vector2::left{-1.f, 0.f};
inline constexpr Vector2 Vector2::right{1.f, 0.f};
inline constexpr Vector2 Vector2::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector2 Vector2::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

constexpr Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
constexpr Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
  return LerpUnclamped(a, b, t < 0.f ? 0.f : t > 1.f ? 1.f : t);
}
constexpr Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
  return direction - 2.f * Dot(normal, direction) * normal;
}

}  // namespace Core
