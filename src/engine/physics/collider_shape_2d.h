#pragma once

// What a 2D collider asks the world to build: circles and convex polygons in the collider's own plane (x and y of its
// transform), before the transform's scale.

#include <cstdint>
#include <vector>

#include "core/maths/vector2.h"
#include "engine/fwd.h"

namespace Engine {

struct ColliderShape2D {
  enum class Kind : uint8_t { Circle, Polygon };
  Kind kind = Kind::Circle;
  Vector2 center;
  float radius = 0;
  /// A convex polygon of 3 to 8 points, either way round.
  std::vector<Vector2> points;
};

}  // namespace Engine
