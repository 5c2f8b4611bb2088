#pragma once

#include "core/maths/vector3.h"
#include "core/object.h"
#include "core/type.h"
#include "engine/physics/fwd.h"

namespace Engine {

/// Where a ray or a swept sphere met a collider.
struct RaycastHit {
  /// The world point of the surface that was met.
  Vector3 point;
  /// The surface's unit normal there, pointing back towards the query.
  Vector3 normal;
  /// How far along the query's direction the meeting was.
  float distance = 0;
  Ref<Engine::Collider> collider;
  /// The body of the collider; null for a static one.
  Ref<Engine::Rigidbody> rigidbody;

  REFLECT(RaycastHit);
};

}  // namespace Engine
