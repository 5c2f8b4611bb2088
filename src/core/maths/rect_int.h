#pragma once

#include <string>

#include "core/maths/vector2.h"
#include "core/maths/vector2_int.h"

namespace Core {

/// A 2D rectangle of ints: x and y give one corner, width and height its size, either of which may be negative; the
/// minimum and maximum read through the signs. A rectangle holds the cells from its minimum (included) to its
/// maximum (excluded). Sums wrap around on overflow. Comparison is exact.
struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  static constexpr RectInt FromPositionSize(Vector2Int position, Vector2Int size) {
    return {position.x, position.y, size.x, size.y};
  }

  constexpr int XMin() const { return width < 0 ? WrappingInt::Add(x, width) : x; }
  constexpr int YMin() const { return height < 0 ? WrappingInt::Add(y, height) : y; }
  constexpr int XMax() const { return width < 0 ? x : WrappingInt::Add(x, width); }
  constexpr int YMax() const { return height < 0 ? y : WrappingInt::Add(y, height); }
  /// Moves the x (y) corner to `value`, keeping the maximum edge.
  constexpr void SetXMin(int value) {
    const int max = XMax();
    x = value;
    width = WrappingInt::Subtract(max, value);
  }
  constexpr void SetYMin(int value) {
    const int max = YMax();
    y = value;
    height = WrappingInt::Subtract(max, value);
  }
  constexpr void SetXMax(int value) { width = WrappingInt::Subtract(value, x); }
  constexpr void SetYMax(int value) { height = WrappingInt::Subtract(value, y); }

  constexpr Vector2Int Position() const { return {x, y}; }
  constexpr void SetPosition(Vector2Int value) {
    x = value.x;
    y = value.y;
  }
  constexpr Vector2Int Size() const { return {width, height}; }
  constexpr void SetSize(Vector2Int value) {
    width = value.x;
    height = value.y;
  }
  constexpr Vector2 Center() const {
    return {static_cast<float>(x) + static_cast<float>(width) / 2.f,
            static_cast<float>(y) + static_cast<float>(height) / 2.f};
  }
  constexpr Vector2Int Min() const { return {XMin(), YMin()}; }
  constexpr Vector2Int Max() const { return {XMax(), YMax()}; }
  constexpr void SetMinMax(Vector2Int min, Vector2Int max) {
    x = min.x;
    y = min.y;
    width = WrappingInt::Subtract(max.x, min.x);
    height = WrappingInt::Subtract(max.y, min.y);
  }

  /// Whether the cell lies inside: minimum included, maximum excluded.
  constexpr bool Contains(Vector2Int position) const {
    return position.x >= XMin() && position.y >= YMin() && position.x < XMax() && position.y < YMax();
  }
  /// Whether the two share some cell.
  constexpr bool Overlaps(RectInt other) const {
    return other.XMin() < XMax() && other.XMax() > XMin() && other.YMin() < YMax() && other.YMax() > YMin();
  }
  /// Shrinks this rectangle to the part inside `bounds`.
  void ClampToBounds(RectInt bounds);
  /// "(x:0, y:0, width:1, height:1)".
  std::string ToString() const;
};

constexpr bool operator==(RectInt a, RectInt b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace Core
