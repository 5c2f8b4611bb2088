/*
 * Keeps a capsule's measures and packs them into a ColliderShape. Each setter stores its value and
 * then calls Reshape, because Shape() reads the fields.
 */
#include "engine/physics/capsule_collider.h"

#include "core/errors.h"
#include "core/type_builder.h"

namespace Engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
  center_ = center;
  Reshape();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  Reshape();
}

void CapsuleCollider::SetDirection(int direction) {
  // Checked before anything is stored, so a refused value leaves the collider as it was.
  if (direction < 0 || direction > 2) throw ArgumentOutOfRangeError("a capsule's direction is 0, 1 or 2", "direction");
  direction_ = direction;
  Reshape();
}

ColliderShape CapsuleCollider::Shape() const {
  // A capsule has no box size, so size carries the radius in x and the height in y; z is unused.
  // The defaults give (0.5, 2, 0) with direction 1.
  return ColliderShape{
      .kind = ColliderShape::Kind::Capsule, .center = center_, .size = {radius_, height_, 0}, .direction = direction_};
}

void Describe(TypeBuilder<CapsuleCollider>& type) {
  type.Name("CapsuleCollider", "Engine")
      .Module("Engine")
      .Base<Collider>()
      .Property("center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter)
      .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
      .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
      .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

}  // namespace Engine
