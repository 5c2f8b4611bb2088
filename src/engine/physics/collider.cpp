/*
 * Ties a collider's lifetime to the 3D world: enabling adds it, and disabling or destruction
 * removes it. While `state_` is set, body and bounds are asked of the world and changes are passed
 * on to it; otherwise the answers are fallbacks.
 */
#include "engine/physics/collider.h"

#include "core/type_builder.h"
#include "engine/physics/world_3d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

uint32_t NextSerial() {
  static uint32_t serial = 0;
  return ++serial;
}

}  // namespace

Collider::Collider() : serial_(NextSerial()) {}

Collider::~Collider() {
  // The world's state points back at this collider, so it must go before the collider does.
  if (state_) World3D::Get().Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  // Stored before `Reshape`, because placing the state again reads the flag back from the
  // collider.
  isTrigger_ = trigger;
  Reshape();
}

void Collider::Reshape() {
  if (state_) World3D::Get().Reshape(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return state_ ? World3D::Get().BodyOf(*this) : nullptr; }

Bounds Collider::GetBounds() const {
  if (state_) return World3D::Get().BoundsOf(*this);
  return Bounds{GetTransform().Position(), Vector3::zero};
}

void Collider::OnEnable() { World3D::Get().Add(*this); }
void Collider::OnDisable() { World3D::Get().Remove(*this); }

void Describe(TypeBuilder<Collider>& type) {
  type.Name("Collider", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger)
      .Property("bounds", &Collider::GetBounds);
}

}  // namespace Engine
