#pragma once

// A collider: a shape on a scene object that takes part in 3D physics while its component is enabled and its object
// active.
//
// A collider belongs to the nearest enabled rigid body on its object or above it, and moves with that body. Without
// one it is static: it stays where its transform puts it and costs next to nothing while that transform does not
// change. Either way it follows moves, scale and re-parenting of its transform at the next physics step (at once with
// `Physics::SyncTransforms`). Static colliders that lie still are looked at in turns, a thousand a step, so in a world
// of more of them one that starts to move after lying still for half a second may follow a few steps late; from then
// on it follows every step until it lies still again.
//
// A trigger reports contacts but never pushes; a solid collider does both. See "engine/physics/contact_listener.h" for
// the reports.

#include <cstdint>

#include "core/maths/bounds.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

struct ColliderState;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  /// The body the collider moves with, or null for a static collider (also while the collider is out of the world).
  Rigidbody* AttachedRigidbody() const;
  /// The world box around the collider as the physics world last placed it; a box of size 0 at the object's
  /// position while the collider is out of the world.
  Bounds GetBounds() const;
  /// Whether the collider takes part in the world now.
  bool IsInWorld() const { return state_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

  /// The shape the subclass describes.
  virtual ColliderShape Shape() const = 0;

  REFLECT(Collider);

 protected:
  /// Subclasses call this when a value that shapes the collider changed.
  void Reshape();

 private:
  friend class World3D;
  bool isTrigger_ = false;
  uint32_t serial_;
  ColliderState* state_ = nullptr;
};

}  // namespace Engine
