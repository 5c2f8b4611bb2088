/*
 * Supplies a mesh as a collider shape, either convex or as plain triangles; changing the mesh or
 * the mode rebuilds the shape in the world.
 */
#include "engine/physics/mesh_collider.h"

#include "core/type_builder.h"

namespace Engine {

void MeshCollider::SetMesh(std::shared_ptr<const PhysicsMesh> mesh) {
  mesh_ = std::move(mesh);
  Reshape();
}

void MeshCollider::SetConvex(bool convex) {
  if (convex_ == convex) return;
  convex_ = convex;
  Reshape();
}

ColliderShape MeshCollider::Shape() const {
  // The default shape has kind `None`, so a missing or empty mesh never yields a mesh kind.
  if (!mesh_ || mesh_->vertices.empty()) return {};
  return ColliderShape{.kind = convex_ ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::TriangleMesh,
                       .mesh = mesh_};
}

// Only `convex` is registered here; the mesh is set from code.
void Describe(TypeBuilder<MeshCollider>& type) {
  type.Name("MeshCollider", "Engine")
      .Module("Engine")
      .Base<Collider>()
      .Property("convex", &MeshCollider::Convex, &MeshCollider::SetConvex);
}

}  // namespace Engine
