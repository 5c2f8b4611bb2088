#pragma once

// A 2D collider made of one or more closed paths, each a simple polygon (convex or not, either way round); the area
// inside each path collides. A path of fewer than three points takes no place. Starts with one path, a unit square.

#include <vector>

#include "core/errors.h"
#include "engine/physics/collider_2d.h"

namespace Engine {

class PolygonCollider2D : public Collider2D {
 public:
  int PathCount() const { return Count(paths_); }
  /// Raises ArgumentOutOfRangeError for a negative count; new paths are empty.
  void SetPathCount(int count);
  /// Raises IndexOutOfRangeError outside 0..PathCount()-1.
  const std::vector<Vector2>& GetPath(int index) const;
  void SetPath(int index, std::vector<Vector2> points);
  /// Path 0.
  const std::vector<Vector2>& Points() const { return GetPath(0); }
  void SetPoints(std::vector<Vector2> points);

  std::vector<ColliderShape2D> Shapes() const override;

  REFLECT(PolygonCollider2D);

 private:
  std::vector<std::vector<Vector2>> paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
};

}  // namespace Engine
