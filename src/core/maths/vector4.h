/*
 * Defines a four-float value type whose component arithmetic is inline and constexpr, while the
 * longer operations are defined out of line. Length, distance, normalising and equality all derive
 * from SqrMagnitude, so a change there reaches each of them. Since it builds on vector3.h, it also
 * supplies the bodies of the conversions to Vector4 that the two- and three-component types
 * declare.
 */
#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "core/maths/vector3.h"

namespace Core {

/// A 4D vector of floats (homogeneous points, shader parameters).
///
/// `==` is approximate: two vectors are equal when their squared distance is below 1e-10. Normalising a vector shorter
/// than 1e-5 gives zero.
struct Vector4 {
  // Order matters: the brace initialisers throughout fill x, y, z, w by position.
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  // Declared here and defined after the struct, because a constexpr object of the type itself
  // needs the complete type.
  static const Vector4 zero;
  static const Vector4 one;
  static const Vector4 positiveInfinity;
  static const Vector4 negativeInfinity;

  /// x, y, z, w for 0 to 3; any other index throws IndexOutOfRangeError.
  float operator[](int index) const;
  float& operator[](int index);

  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // w counts like the rest: (0, 0, 0, 1) has length 1.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  Vector4 Normalized() const;
  void Normalize() { *this = Normalized(); }
  constexpr void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }
  /// "(1.00, 2.00, 3.00, 4.00)" with `decimals` digits, invariant.
  std::string ToString(int decimals = 2) const;

  /// (x, y, z): drops w.
  explicit constexpr operator Vector3() const { return {x, y, z}; }
  /// (x, y): drops z and w.
  explicit constexpr operator Vector2() const { return {x, y}; }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b);
  /// t clamped to 0..1.
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t);
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
  /// The part of `vector` along `onNormal`; zero for a zero normal.
  static Vector4 Project(Vector4 vector, Vector4 onNormal);
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  // If either component is NaN the comparison is false and the one from b is taken, so argument
  // order matters then; Max behaves alike.
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
  }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
// The right operand is a copy, so a += a and a -= a work.
constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& a, float d) { return a = a * d; }
constexpr Vector4& operator/=(Vector4& a, float d) { return a = a / d; }
// Nearness is not transitive: along x, 0 equals 0.000008 and that equals 0.000016, yet 0 and
// 0.000016 differ.
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }

inline constexpr Vector4 Vector4::zero{0.f, 0.f, 0.f, 0.f};
inline constexpr Vector4 Vector4::one{1.f, 1.f, 1.f, 1.f};
inline constexpr Vector4 Vector4::positiveInfinity{
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
inline constexpr Vector4 Vector4::negativeInfinity{
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

// A t outside 0..1 extrapolates: for a component going from 2 to 6, 0.25 gives 3 and 1.5 gives 8.
constexpr Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}
constexpr Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
  return LerpUnclamped(a, b, t < 0.f ? 0.f : t > 1.f ? 1.f : t);
}

// Both conversions fill w with 0, so a caller that needs w = 1 must set it afterwards. They are
// defined here because their bodies need the complete Vector4.
constexpr Vector3::operator Vector4() const { return {x, y, z, 0.f}; }
constexpr Vector2::operator Vector4() const { return {x, y, 0.f, 0.f}; }

}  // namespace Core
