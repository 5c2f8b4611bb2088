#pragma once

// A capsule collider: a cylinder with half-sphere caps along one axis of the object. `Height` is the full length,
// caps included; a height below twice the radius gives a sphere. The radius scales with the larger of the two other
// axes' scales.

#include "engine/physics/collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(const Vector3& center);
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  /// The axis of the capsule: 0 for x, 1 for y, 2 for z. Others raise ArgumentOutOfRangeError.
  int Direction() const { return direction_; }
  void SetDirection(int direction);

  ColliderShape Shape() const override;

  REFLECT(CapsuleCollider);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace Engine
