#pragma once

// What a solid 2D contact tells the components of the objects it touches (see "engine/physics/contact_listener_2d.h").

#include <vector>

#include "core/maths/vector2.h"
#include "core/object.h"
#include "core/type.h"
#include "engine/physics/fwd.h"

namespace Engine {

struct ContactPoint2D {
  Vector2 point;
  /// Unit normal from the other collider towards this one.
  Vector2 normal;
  /// Negative while the shapes overlap.
  float separation = 0;
  Ref<Engine::Collider2D> thisCollider;
  Ref<Engine::Collider2D> otherCollider;

  friend bool operator==(const ContactPoint2D&, const ContactPoint2D&) = default;
  REFLECT(ContactPoint2D);
};

/// A solid 2D contact as one side receives it: everything here describes the other side.
struct Collision2D {
  Ref<Engine::Collider2D> collider;
  /// Null for a static collider.
  Ref<Engine::Rigidbody2D> rigidbody;
  Ref<Engine::SceneObject> sceneObject;
  /// This side's velocity minus the other's as the step began.
  Vector2 relativeVelocity;
  /// Empty in an exit, and between two bodies that do not move by physics (kinematic or static).
  std::vector<ContactPoint2D> contacts;

  friend bool operator==(const Collision2D&, const Collision2D&) = default;
  REFLECT(Collision2D);
};

}  // namespace Engine
