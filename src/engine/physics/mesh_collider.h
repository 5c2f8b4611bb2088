#pragma once

// A mesh collider. A static one collides with the mesh's triangles; a convex one, and every one that belongs to a
// rigid body, with the convex hull of its vertices. Without a mesh (or with one without triangles) it takes no part in
// the world.

#include <memory>

#include "engine/physics/collider.h"

namespace Engine {

class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const PhysicsMesh>& Mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const PhysicsMesh> mesh);
  bool Convex() const { return convex_; }
  void SetConvex(bool convex);

  ColliderShape Shape() const override;

  REFLECT(MeshCollider);

 private:
  std::shared_ptr<const PhysicsMesh> mesh_;
  bool convex_ = false;
};

}  // namespace Engine
