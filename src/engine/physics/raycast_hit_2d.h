#pragma once

#include "core/maths/vector2.h"
#include "core/object.h"
#include "core/type.h"
#include "engine/physics/fwd.h"

namespace Engine {

/// Where a 2D ray met a 2D collider.
struct RaycastHit2D {
  Vector2 point;
  /// The surface's unit normal there.
  Vector2 normal;
  float distance = 0;
  Ref<Engine::Collider2D> collider;
  Ref<Engine::Rigidbody2D> rigidbody;

  REFLECT(RaycastHit2D);
};

}  // namespace Engine
