#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "core/maths/vector2.h"

namespace Core {

/// A 3D vector of floats in the left-handed world: +x right, +y up, +z forward.
///
/// `==` is approximate: two vectors are equal when their squared distance is below 1e-10. Division by zero follows IEEE
/// (infinities); it never traps. Normalising a vector shorter than 1e-5 gives zero, never NaN.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  static const Vector3 zero;
  static const Vector3 one;
  static const Vector3 up;
  static const Vector3 down;
  static const Vector3 left;
  static const Vector3 right;
  static const Vector3 forward;
  static const Vector3 back;
  static const Vector3 positiveInfinity;
  static const Vector3 negativeInfinity;

  /// x, y, z for 0, 1, 2; any other index throws IndexOutOfRangeError.
  float operator[](int index) const;
  float& operator[](int index);

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const;
  void Normalize() { *this = Normalized(); }
  constexpr void Set(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }
  /// "(1.00, 2.00, 3.00)" with `decimals` digits, invariant.
  std::string ToString(int decimals = 2) const;

  /// (x, y): drops z.
  explicit constexpr operator Vector2() const { return {x, y}; }
  /// (x, y, z, 0).
  constexpr operator Vector4() const;

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  /// The right-hand-rule formula; in this left-handed space Cross(right, up) is forward.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Magnitude(Vector3 vector) { return vector.Magnitude(); }
  static constexpr float SqrMagnitude(Vector3 vector) { return vector.SqrMagnitude(); }
  static Vector3 Normalize(Vector3 vector) { return vector.Normalized(); }
  /// The unsigned angle in degrees (0..180); 0 when either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to);
  /// Angle(from, to), positive when turning about `axis` the way Quaternion::AngleAxis does takes `from` toward
  /// `to` (Dot(axis, Cross(from, to)) >= 0), else negative.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  static float Distance(Vector3 a, Vector3 b);
  /// t clamped to 0..1.
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
  /// Turns the direction and blends the length: a spherical blend of two directions; t clamped to 0..1.
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  /// The part of `vector` along `onNormal`; zero for a zero normal.
  static Vector3 Project(Vector3 vector, Vector3 onNormal);
  /// The part of `vector` across `planeNormal`; the vector itself for a zero normal.
  static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
  /// `direction` mirrored by the plane with unit normal `normal`.
  static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal);
  static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  /// See Mathf::SmoothDamp; the speed limit applies to the length of the offset.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& a, float d) { return a = a * d; }
constexpr Vector3& operator/=(Vector3& a, float d) { return a = a / d; }
constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }

inline constexpr Vector3 Vector3::zero{0.f, 0.f, 0.f};
inline constexpr Vector3 Vector3::one{1.f, 1.f, 1.f};
inline constexpr Vector3 Vector3::up{0.f, 1.f, 0.f};
inline constexpr Vector3 Vector3::down{0.f, -1.f, 0.f};
inline constexpr Vector3 Vector3::left{-1.f, 0.f, 0.f};
inline constexpr Vector3 Vector3::right{1.f, 0.f, 0.f};
inline constexpr Vector3 Vector3::forward{0.f, 0.f, 1.f};
inline constexpr Vector3 Vector3::back{0.f, 0.f, -1.f};
inline constexpr Vector3 Vector3::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector3 Vector3::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

constexpr Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
constexpr Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  return LerpUnclamped(a, b, t < 0.f ? 0.f : t > 1.f ? 1.f : t);
}
constexpr Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
  return direction - 2.f * Dot(normal, direction) * normal;
}

constexpr Vector2::operator Vector3() const { return {x, y, 0.f}; }

}  // namespace Core
