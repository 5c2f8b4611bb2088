/*
 * Describes a 2D box as a single polygon of four corners around the collider's offset.
 */
#include "engine/physics/box_collider_2d.h"

#include <cmath>

#include "core/type_builder.h"

namespace Engine {

void BoxCollider2D::SetSize(const Vector2& size) {
  size_ = size;
  Reshape();
}

std::vector<ColliderShape2D> BoxCollider2D::Shapes() const {
  // The sign of the size is dropped, so the corners below run counterclockwise from the lower
  // left. A size of (-2, 4) at offset (1, 0) gives (0, -2), (2, -2), (2, 2) and (0, 2).
  const Vector2 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
  const Vector2 c = Offset();
  return {ColliderShape2D{.kind = ColliderShape2D::Kind::Polygon,
                          .center = c,
                          .points = {{c.x - half.x, c.y - half.y},
                                     {c.x + half.x, c.y - half.y},
                                     {c.x + half.x, c.y + half.y},
                                     {c.x - half.x, c.y + half.y}}}};
}

void Describe(TypeBuilder<BoxCollider2D>& type) {
  type.Name("BoxCollider2D", "Engine")
      .Module("Engine")
      .Base<Collider2D>()
      .Property("size", &BoxCollider2D::Size, &BoxCollider2D::SetSize);
}

}  // namespace Engine
