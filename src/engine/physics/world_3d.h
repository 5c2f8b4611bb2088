#pragma once

// The 3D world behind the physics components, for the physics folder only: Bullet's world, the colliders and bodies in
// it, the step and the contacts it reports.
//
// Static colliders (those without a body) are kept out of Bullet's list of objects and live in its broadphase only,
// so that the per-object passes of Bullet's step never visit them; their boxes are updated only when their transforms
// change. Bodies hold their solid colliders in one compound shape and their triggers in a second object that follows
// the body.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/maths/bounds.h"
#include "core/maths/quaternion.h"
#include "core/maths/vector3.h"
#include "engine/physics/fwd.h"

class btCollisionObject;
class btCollisionWorld;
class btRigidBody;

namespace Engine {

class World3D {
 public:
  static World3D& Get();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// The collider's shape or trigger flag changed.
  void Reshape(Collider& collider);
  Rigidbody* BodyOf(const Collider& collider) const;
  Bounds BoundsOf(const Collider& collider);

  void Add(Rigidbody& rigidbody);
  void Remove(Rigidbody& rigidbody);
  /// The body's mass, kinematic switch, gravity or constraints changed.
  void Configure(Rigidbody& rigidbody);
  /// The Bullet body of a rigid body in the world, else null.
  btRigidBody* BulletBody(const Rigidbody& rigidbody) const;
  /// Makes the body's pose `position` and `rotation` in Bullet and its transform at once.
  void Place(Rigidbody& rigidbody, const Vector3& position, const Quaternion& rotation);
  void Move(Rigidbody& rigidbody, const std::optional<Vector3>& position, const std::optional<Quaternion>& rotation);

  /// Brings the world up to date with every transform, collider and body change.
  void Sync();
  /// Sync, one step of `seconds`, the poses of dynamic bodies written back, then the contact reports.
  void Step(float seconds);
  bool InStep() const;

  Vector3 Gravity() const;
  void SetGravity(const Vector3& gravity);
  /// Layer matrix: bit b of row a is set when layers a and b meet.
  bool LayersMeet(int a, int b) const;
  void SetLayersMeet(int a, int b, bool meet);

  btCollisionWorld& Bullet();
  /// The collider behind a Bullet object and, for a compound, the index of its child; null for none.
  Collider* ColliderAt(const btCollisionObject* object, int child) const;
  /// Colliders are numbered in the order they were made.
  static uint32_t Serial(const Collider& collider);

  struct Impl;

 private:
  World3D();
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
