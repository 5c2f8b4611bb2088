/*
 * Describes a 2D circle around the collider's offset, reshaping after each change of radius.
 */
#include "engine/physics/circle_collider_2d.h"

#include <cmath>

#include "core/type_builder.h"

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

std::vector<ColliderShape2D> CircleCollider2D::Shapes() const {
  // Only the shape drops the sign: a radius of -2 gives a circle of 2, while Radius() still
  // returns -2.
  return {ColliderShape2D{.kind = ColliderShape2D::Kind::Circle, .center = Offset(), .radius = std::fabs(radius_)}};
}

void Describe(TypeBuilder<CircleCollider2D>& type) {
  type.Name("CircleCollider2D", "Engine")
      .Module("Engine")
      .Base<Collider2D>()
      .Property("radius", &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);
}

}  // namespace Engine
