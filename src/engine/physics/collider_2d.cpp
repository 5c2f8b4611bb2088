/*
 * Does for 2D colliders what the 3D base does, against the separate 2D world. Setters store their
 * value first and then call `Reshape`, which reaches the world only while `state_` is set.
 */
#include "engine/physics/collider_2d.h"

#include "core/type_builder.h"
#include "engine/physics/world_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

// Counts from 1, apart from the 3D colliders' counter, so a 2D and a 3D collider may share a
// number.
uint32_t NextSerial() {
  static uint32_t serial = 0;
  return ++serial;
}

}  // namespace

Collider2D::Collider2D() : serial_(NextSerial()) {}

Collider2D::~Collider2D() {
  if (state_) World2D::Get().Remove(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  Reshape();
}

void Collider2D::SetOffset(const Vector2& offset) {
  // Not compared with the old offset, so setting an equal one still places the shapes again.
  offset_ = offset;
  Reshape();
}

void Collider2D::Reshape() {
  // Out of the world nothing needs rebuilding: the trigger flag is read afresh when the collider
  // is next added.
  if (state_) World2D::Get().Reshape(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return state_ ? World2D::Get().BodyOf(*this) : nullptr; }

Bounds Collider2D::GetBounds() const {
  if (state_) return World2D::Get().BoundsOf(*this);
  return Bounds{GetTransform().Position(), Vector3::zero};
}

void Collider2D::OnEnable() { World2D::Get().Add(*this); }
void Collider2D::OnDisable() { World2D::Get().Remove(*this); }

void Describe(TypeBuilder<Collider2D>& type) {
  type.Name("Collider2D", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Property("isTrigger", &Collider2D::IsTrigger, &Collider2D::SetIsTrigger)
      .Property("offset", &Collider2D::Offset, &Collider2D::SetOffset)
      .Property("bounds", &Collider2D::GetBounds);
}

}  // namespace Engine
