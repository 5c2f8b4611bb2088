#pragma once

// A sphere collider. Under a scale that differs per axis it stays a sphere, of the largest scaled radius.

#include "engine/physics/collider.h"

namespace Engine {

class SphereCollider : public Collider {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(const Vector3& center);
  float Radius() const { return radius_; }
  void SetRadius(float radius);

  ColliderShape Shape() const override;

  REFLECT(SphereCollider);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace Engine
