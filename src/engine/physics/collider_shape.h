#pragma once

// What a collider asks the world to build: a shape in the collider's own space, before the scale of its transform.

#include <cstdint>
#include <memory>

#include "core/maths/vector3.h"
#include "engine/fwd.h"
#include "engine/physics/physics_mesh.h"

namespace Engine {

struct ColliderShape {
  enum class Kind : uint8_t { None, Box, Sphere, Capsule, ConvexMesh, TriangleMesh };
  Kind kind = Kind::None;
  /// The shape's centre in the collider's own space.
  Vector3 center;
  /// Box: the full size. Sphere: the radius in x. Capsule: the radius in x and the full height, caps included, in y.
  Vector3 size;
  /// Capsule: the axis it extends along, 0 for x, 1 for y, 2 for z.
  int direction = 1;
  std::shared_ptr<const PhysicsMesh> mesh;
};

}  // namespace Engine
