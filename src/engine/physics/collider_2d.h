#pragma once

// A 2D collider: shapes in the x-y plane of a scene object's transform that take part in 2D physics while the
// component is enabled and its object active. The 2D world is apart from the 3D one: 2D colliders meet only each
// other.
//
// A 2D collider belongs to the nearest enabled 2D rigid body on its object or above it; without one it is static.
// It follows moves, scale (in x and y) and re-parenting of its transform at the next 2D step; every static 2D collider
// is looked at each step. A trigger reports contacts but never pushes. See "engine/physics/contact_listener_2d.h".

#include <cstdint>
#include <vector>

#include "core/maths/bounds.h"
#include "core/maths/vector2.h"
#include "engine/physics/collider_shape_2d.h"
#include "engine/physics/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

struct Collider2DState;

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  /// Where the shapes sit in the object's plane.
  Vector2 Offset() const { return offset_; }
  void SetOffset(const Vector2& offset);

  /// The body the collider moves with, or null for a static one (also while out of the world).
  Rigidbody2D* AttachedRigidbody() const;
  /// The world box around the shapes as the 2D world last placed them, with no depth, at the object's z; a box of
  /// size 0 at the object's position while out of the world.
  Bounds GetBounds() const;
  bool IsInWorld() const { return state_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

  /// The shapes, with the offset applied.
  virtual std::vector<ColliderShape2D> Shapes() const = 0;

  REFLECT(Collider2D);

 protected:
  /// Subclasses call this when a value that shapes the collider changed.
  void Reshape();

 private:
  friend class World2D;
  bool isTrigger_ = false;
  Vector2 offset_;
  uint32_t serial_;
  Collider2DState* state_ = nullptr;
};

}  // namespace Engine
