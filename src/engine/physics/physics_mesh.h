#pragma once

// The geometry of a mesh collider: vertices in the collider's local space and triangles as triples of indices. The
// drawing code's meshes are turned into one of these; a mesh is shared by every collider that uses it and is never
// changed once handed over.

#include <cstdint>
#include <vector>

#include "core/maths/vector3.h"
#include "engine/fwd.h"

namespace Engine {

struct PhysicsMesh {
  std::vector<Vector3> vertices;
  /// Three indices a triangle; a trailing incomplete triple and indices outside `vertices` are ignored.
  std::vector<int32_t> indices;
};

}  // namespace Engine
