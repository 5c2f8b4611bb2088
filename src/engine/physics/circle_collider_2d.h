#pragma once

// A 2D circle of `Radius` around the offset; under a scale that differs in x and y, of the larger scaled radius.

#include "engine/physics/collider_2d.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);

  std::vector<ColliderShape2D> Shapes() const override;

  REFLECT(CircleCollider2D);

 private:
  float radius_ = 0.5f;
};

}  // namespace Engine
