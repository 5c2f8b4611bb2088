/*
 * Keeps the centre and size of a box and describes them as a ColliderShape.
 */
#include "engine/physics/box_collider.h"

#include "core/type_builder.h"

namespace Engine {

void BoxCollider::SetCenter(const Vector3& center) {
  center_ = center;
  // Called after the field is stored, since Shape() builds its result from the fields. SetSize
  // keeps the same order.
  Reshape();
}

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  Reshape();
}

ColliderShape BoxCollider::Shape() const {
  return ColliderShape{.kind = ColliderShape::Kind::Box, .center = center_, .size = size_};
}

void Describe(TypeBuilder<BoxCollider>& type) {
  type.Name("BoxCollider", "Engine")
      .Module("Engine")
      .Base<Collider>()
      .Property("center", &BoxCollider::Center, &BoxCollider::SetCenter)
      .Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

}  // namespace Engine
