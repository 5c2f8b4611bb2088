#pragma once

// What a solid contact tells the components of the objects it touches (see "engine/physics/contact_listener.h").

#include <vector>

#include "core/maths/vector3.h"
#include "core/object.h"
#include "core/type.h"
#include "engine/physics/fwd.h"

namespace Engine {

/// One point of a contact, seen from the receiving side.
struct ContactPoint {
  /// World position of the point, on the surface of the other collider.
  Vector3 point;
  /// Unit normal that points from the other collider towards this one: the way this one would be pushed out.
  Vector3 normal;
  /// Distance between the two surfaces at the point; negative while they overlap.
  float separation = 0;
  Ref<Engine::Collider> thisCollider;
  Ref<Engine::Collider> otherCollider;

  friend bool operator==(const ContactPoint&, const ContactPoint&) = default;
  REFLECT(ContactPoint);
};

/// A solid contact as one of its two sides receives it: everything here describes the other side.
struct Collision {
  /// The other side's collider.
  Ref<Engine::Collider> collider;
  /// The body the other collider belongs to; null for a collider without one.
  Ref<Engine::Rigidbody> rigidbody;
  /// The object of the other collider.
  Ref<Engine::SceneObject> sceneObject;
  /// This side's velocity minus the other's as the step began (world units a second).
  Vector3 relativeVelocity;
  /// The total impulse the solver applied at the contact in the step, towards this side (newton seconds).
  Vector3 impulse;
  /// The points of the contact; empty in an exit.
  std::vector<ContactPoint> contacts;

  friend bool operator==(const Collision&, const Collision&) = default;
  REFLECT(Collision);
};

}  // namespace Engine
