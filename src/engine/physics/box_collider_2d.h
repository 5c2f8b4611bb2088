#pragma once

// A 2D box of `Size`, centred on the offset.

#include "engine/physics/collider_2d.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 Size() const { return size_; }
  void SetSize(const Vector2& size);

  std::vector<ColliderShape2D> Shapes() const override;

  REFLECT(BoxCollider2D);

 private:
  Vector2 size_ = Vector2::one;
};

}  // namespace Engine
