#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/maths/vector3.h"
#include "core/maths/wrapping_int.h"

namespace Core {

struct Vector2Int;

/// A 3D vector of ints (cells of a 3D grid, tile positions). Comparison is exact. Sums, differences and products wrap
/// around on overflow; division truncates toward zero and throws DivideByZeroError for a zero divisor.
struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  static const Vector3Int zero;
  static const Vector3Int one;
  static const Vector3Int up;
  static const Vector3Int down;
  static const Vector3Int left;
  static const Vector3Int right;
  static const Vector3Int forward;
  static const Vector3Int back;

  /// x, y, z for 0, 1, 2; any other index throws IndexOutOfRangeError.
  int operator[](int index) const;
  int& operator[](int index);

  float Magnitude() const;
  /// As a wider integer, so that it cannot overflow.
  constexpr long long SqrMagnitude() const {
    return static_cast<long long>(x) * x + static_cast<long long>(y) * y + static_cast<long long>(z) * z;
  }
  constexpr void Set(int newX, int newY, int newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }
  /// Each component clamped into [min, max] of the matching component.
  constexpr void Clamp(Vector3Int min, Vector3Int max);
  /// "(1, 2, 3)".
  std::string ToString() const;

  /// Widening to floats is implicit.
  constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
  /// (x, y): drops z.
  explicit operator Vector2Int() const;

  static float Distance(Vector3Int a, Vector3Int b);
  static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b);
  /// Per component, with saturation as in Mathf::FloorToInt and friends; rounding sends halves to even.
  static Vector3Int FloorToInt(Vector3 vector);
  static Vector3Int CeilToInt(Vector3 vector);
  static Vector3Int RoundToInt(Vector3 vector);
};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
  return {WrappingInt::Add(a.x, b.x), WrappingInt::Add(a.y, b.y), WrappingInt::Add(a.z, b.z)};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
  return {WrappingInt::Subtract(a.x, b.x), WrappingInt::Subtract(a.y, b.y), WrappingInt::Subtract(a.z, b.z)};
}
constexpr Vector3Int operator-(Vector3Int a) {
  return {WrappingInt::Negate(a.x), WrappingInt::Negate(a.y), WrappingInt::Negate(a.z)};
}
constexpr Vector3Int operator*(Vector3Int a, int d) {
  return {WrappingInt::Multiply(a.x, d), WrappingInt::Multiply(a.y, d), WrappingInt::Multiply(a.z, d)};
}
constexpr Vector3Int operator*(int d, Vector3Int a) { return a * d; }
constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) {
  return {WrappingInt::Multiply(a.x, b.x), WrappingInt::Multiply(a.y, b.y), WrappingInt::Multiply(a.z, b.z)};
}
Vector3Int operator/(Vector3Int a, int d);
constexpr Vector3Int& operator+=(Vector3Int& a, Vector3Int b) { return a = a + b; }
constexpr Vector3Int& operator-=(Vector3Int& a, Vector3Int b) { return a = a - b; }
constexpr Vector3Int& operator*=(Vector3Int& a, int d) { return a = a * d; }
inline Vector3Int& operator/=(Vector3Int& a, int d) { return a = a / d; }
constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

constexpr Vector3Int Vector3Int::Scale(Vector3Int a, Vector3Int b) { return a * b; }

constexpr void Vector3Int::Clamp(Vector3Int min, Vector3Int max) {
  x = x < min.x ? min.x : x > max.x ? max.x : x;
  y = y < min.y ? min.y : y > max.y ? max.y : y;
  z = z < min.z ? min.z : z > max.z ? max.z : z;
}

}  // namespace Core

template <>
struct std::hash<Core::Vector3Int> {
  size_t operator()(Core::Vector3Int v) const noexcept {
    const unsigned long long xy =
        static_cast<unsigned long long>(static_cast<unsigned>(v.x)) << 32 | static_cast<unsigned>(v.y);
    return Core::WrappingInt::Mix(Core::WrappingInt::Mix(xy) ^ static_cast<unsigned>(v.z));
  }
};
