#pragma once

#include <string>

#include "core/maths/vector2.h"

namespace Core {

/// A 2D rectangle of floats: x and y give its minimum corner, width and height its size (y grows up). The edge
/// setters move one edge and keep the opposite one; SetCenter and SetPosition keep the size. Comparison is exact.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static const Rect zero;

  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }
  static constexpr Rect FromPositionSize(Vector2 position, Vector2 size) {
    return {position.x, position.y, size.x, size.y};
  }

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr void SetXMin(float value) {
    width += x - value;
    x = value;
  }
  constexpr void SetYMin(float value) {
    height += y - value;
    y = value;
  }
  constexpr void SetXMax(float value) { width = value - x; }
  constexpr void SetYMax(float value) { height = value - y; }

  constexpr Vector2 Position() const { return {x, y}; }
  constexpr void SetPosition(Vector2 value) {
    x = value.x;
    y = value.y;
  }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr void SetSize(Vector2 value) {
    width = value.x;
    height = value.y;
  }
  constexpr Vector2 Center() const { return {x + width / 2.f, y + height / 2.f}; }
  constexpr void SetCenter(Vector2 value) {
    x = value.x - width / 2.f;
    y = value.y - height / 2.f;
  }
  constexpr Vector2 Min() const { return {XMin(), YMin()}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr void SetMin(Vector2 value) {
    SetXMin(value.x);
    SetYMin(value.y);
  }
  constexpr void SetMax(Vector2 value) {
    SetXMax(value.x);
    SetYMax(value.y);
  }
  constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
    *this = {newX, newY, newWidth, newHeight};
  }

  /// Whether the point lies inside: the minimum edges included, the maximum ones excluded. With `allowInverse`, a
  /// rectangle of negative width or height counts as the one it spans.
  bool Contains(Vector2 point, bool allowInverse = false) const;
  /// Whether the two share some area (touching edges do not count).
  bool Overlaps(Rect other, bool allowInverse = false) const;
  /// "(x:0.00, y:0.00, width:1.00, height:1.00)" with `decimals` digits, invariant.
  std::string ToString(int decimals = 2) const;

  /// The point at normalised coordinates (0..1 each, clamped) of the rectangle, and back.
  static Vector2 NormalizedToPoint(Rect rectangle, Vector2 normalizedCoordinates);
  static Vector2 PointToNormalized(Rect rectangle, Vector2 point);
};

constexpr bool operator==(Rect a, Rect b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

inline constexpr Rect Rect::zero{0.f, 0.f, 0.f, 0.f};

}  // namespace Core
