#pragma once

// A box collider: a box of `Size` centred on `Center`, in the object's own space.

#include "engine/physics/collider.h"

namespace Engine {

class BoxCollider : public Collider {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(const Vector3& center);
  /// The full size along each axis, before the transform's scale.
  Vector3 Size() const { return size_; }
  void SetSize(const Vector3& size);

  ColliderShape Shape() const override;

  REFLECT(BoxCollider);

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one;
};

}  // namespace Engine
