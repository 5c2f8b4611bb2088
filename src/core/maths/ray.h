#pragma once

#include <string>

#include "core/maths/vector3.h"

namespace Core {

/// A half-line from `origin` along `direction`, which the queries take as unit length (Towards makes it so).
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward;

  /// The ray from `origin` along `direction`, normalised (a zero direction stays zero).
  static Ray Towards(Vector3 origin, Vector3 direction) { return {origin, direction.Normalized()}; }

  /// The point `distance` units along the ray.
  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
  /// "Origin: (0.00, 0.00, 0.00), Dir: (0.00, 0.00, 1.00)" with `decimals` digits, invariant.
  std::string ToString(int decimals = 2) const;
};

}  // namespace Core
