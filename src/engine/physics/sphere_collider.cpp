/*
 * Stores a sphere's centre and radius and hands them out as a ColliderShape. Each setter stores
 * first and calls Reshape second, so that a rebuilt shape sees the new value.
 */
#include "engine/physics/sphere_collider.h"

#include "core/type_builder.h"

namespace Engine {

void SphereCollider::SetCenter(const Vector3& center) {
  center_ = center;
  Reshape();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

// The radius travels in size.x, with the other two left at 0.
ColliderShape SphereCollider::Shape() const {
  return ColliderShape{.kind = ColliderShape::Kind::Sphere, .center = center_, .size = {radius_, 0, 0}};
}

void Describe(TypeBuilder<SphereCollider>& type) {
  type.Name("SphereCollider", "Engine")
      .Module("Engine")
      .Base<Collider>()
      .Property("center", &SphereCollider::Center, &SphereCollider::SetCenter)
      .Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

}  // namespace Engine
