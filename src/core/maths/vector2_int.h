#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/maths/vector2.h"
#include "core/maths/wrapping_int.h"

namespace Core {

/// A 2D vector of ints (grid cells, pixel sizes). Comparison is exact. Sums, differences and products wrap around on
/// overflow; division truncates toward zero and throws DivideByZeroError for a zero divisor.
struct Vector2Int {
  int x = 0;
  int y = 0;

  static const Vector2Int zero;
  static const Vector2Int one;
  static const Vector2Int up;
  static const Vector2Int down;
  static const Vector2Int left;
  static const Vector2Int right;

  /// x for 0, y for 1; any other index throws IndexOutOfRangeError.
  int operator[](int index) const;
  int& operator[](int index);

  float Magnitude() const;
  /// As a wider integer, so that it cannot overflow.
  constexpr long long SqrMagnitude() const { return static_cast<long long>(x) * x + static_cast<long long>(y) * y; }
  constexpr void Set(int newX, int newY) {
    x = newX;
    y = newY;
  }
  /// Each component clamped into [min, max] of the matching component.
  constexpr void Clamp(Vector2Int min, Vector2Int max);
  /// "(1, 2)".
  std::string ToString() const;

  /// Widening to floats is implicit.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static float Distance(Vector2Int a, Vector2Int b);
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b);
  /// Per component, with saturation as in Mathf::FloorToInt and friends; rounding sends halves to even.
  static Vector2Int FloorToInt(Vector2 vector);
  static Vector2Int CeilToInt(Vector2 vector);
  static Vector2Int RoundToInt(Vector2 vector);
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
  return {WrappingInt::Add(a.x, b.x), WrappingInt::Add(a.y, b.y)};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
  return {WrappingInt::Subtract(a.x, b.x), WrappingInt::Subtract(a.y, b.y)};
}
constexpr Vector2Int operator-(Vector2Int a) { return {WrappingInt::Negate(a.x), WrappingInt::Negate(a.y)}; }
constexpr Vector2Int operator*(Vector2Int a, int d) {
  return {WrappingInt::Multiply(a.x, d), WrappingInt::Multiply(a.y, d)};
}
constexpr Vector2Int operator*(int d, Vector2Int a) { return a * d; }
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) {
  return {WrappingInt::Multiply(a.x, b.x), WrappingInt::Multiply(a.y, b.y)};
}
Vector2Int operator/(Vector2Int a, int d);
constexpr Vector2Int& operator+=(Vector2Int& a, Vector2Int b) { return a = a + b; }
constexpr Vector2Int& operator-=(Vector2Int& a, Vector2Int b) { return a = a - b; }
constexpr Vector2Int& operator*=(Vector2Int& a, int d) { return a = a * d; }
inline Vector2Int& operator/=(Vector2Int& a, int d) { return a = a / d; }
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

constexpr Vector2Int Vector2Int::Scale(Vector2Int a, Vector2Int b) { return a * b; }

constexpr void Vector2Int::Clamp(Vector2Int min, Vector2Int max) {
  x = x < min.x ? min.x : x > max.x ? max.x : x;
  y = y < min.y ? min.y : y > max.y ? max.y : y;
}

}  // namespace Core

template <>
struct std::hash<Core::Vector2Int> {
  size_t operator()(Core::Vector2Int v) const noexcept {
    return Core::WrappingInt::Mix(static_cast<unsigned long long>(static_cast<unsigned>(v.x)) << 32 |
                                  static_cast<unsigned>(v.y));
  }
};
