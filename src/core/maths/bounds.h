#pragma once

#include <string>

#include "core/maths/vector3.h"

namespace Core {

struct Ray;

/// An axis-aligned box of floats: its center and its extents (half its size along each axis). The tests include the
/// faces. `==` compares center and extents as vectors (approximately).
struct Bounds {
  Vector3 center;
  Vector3 extents;

  static constexpr Bounds FromCenterSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
  static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
    const Vector3 extents = (max - min) * 0.5f;
    return {min + extents, extents};
  }

  constexpr Vector3 Size() const { return extents * 2.f; }
  constexpr void SetSize(Vector3 value) { extents = value * 0.5f; }
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  constexpr void SetMinMax(Vector3 min, Vector3 max) { *this = FromMinMax(min, max); }
  constexpr void SetMin(Vector3 value) { SetMinMax(value, Max()); }
  constexpr void SetMax(Vector3 value) { SetMinMax(Min(), value); }

  /// Grows the box to hold the point, or the other box.
  constexpr void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
  constexpr void Encapsulate(Bounds other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
  }
  /// Grows the size by `amount` along every axis (the extents by half of it).
  constexpr void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
  constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

  bool Contains(Vector3 point) const;
  bool Intersects(Bounds other) const;
  /// The point of the box nearest to `point` (the point itself when inside).
  Vector3 ClosestPoint(Vector3 point) const;
  /// The squared distance from `point` to the box; 0 inside.
  float SqrDistance(Vector3 point) const;
  /// Whether the ray meets the box; `distance` is where along the ray it enters, 0 when
  /// it starts inside or misses.
  bool IntersectRay(const Ray& ray, float& distance) const;
  bool IntersectRay(const Ray& ray) const;
  /// "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)" with `decimals` digits, invariant.
  std::string ToString(int decimals = 2) const;
};

constexpr bool operator==(Bounds a, Bounds b) { return a.center == b.center && a.extents == b.extents; }

}  // namespace Core
