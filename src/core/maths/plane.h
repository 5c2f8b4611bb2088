#pragma once

#include <string>

#include "core/maths/ray.h"
#include "core/maths/vector3.h"

namespace Core {

/// The plane of the points p with Dot(normal, p) + distance == 0; `normal` is unit length (the factories make it so)
/// and points to the positive side.
struct Plane {
  Vector3 normal = Vector3::up;
  float distance = 0;

  /// The plane through `point` facing `normal`.
  static Plane FromNormalAndPoint(Vector3 normal, Vector3 point);
  static Plane FromNormalAndDistance(Vector3 normal, float distance) { return {normal.Normalized(), distance}; }
  /// The plane through three points; seen from the positive side they run clockwise in this left-handed space.
  static Plane FromPoints(Vector3 a, Vector3 b, Vector3 c);

  /// Signed: positive on the side the normal points to.
  constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.f; }
  constexpr bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
  constexpr Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
  constexpr Plane Flipped() const { return {-normal, -distance}; }
  constexpr void Flip() { *this = Flipped(); }
  /// Moves the plane by `translation`.
  constexpr void Translate(Vector3 translation) { distance -= Vector3::Dot(normal, translation); }

  /// Whether the ray meets the plane ahead of its origin. `enter` is the distance along the ray to the crossing
  /// (negative when the plane lies behind), or 0 when the ray runs parallel to the plane.
  bool Raycast(const Ray& ray, float& enter) const;
  /// "(normal:(0.00, 1.00, 0.00), distance:0.00)" with `decimals` digits, invariant.
  std::string ToString(int decimals = 2) const;
};

}  // namespace Core
