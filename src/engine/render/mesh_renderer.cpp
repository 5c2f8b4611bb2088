/*
 * Gives a mesh renderer its geometry, fetched through a filter on the same object. Bounds, the
 * geometry test and drawing all go through FindMesh, which caches the filter but asks it for the
 * mesh each time, so a swapped mesh shows at once. Without a mesh they give default bounds, false
 * and no draws.
 */
#include "engine/render/mesh_renderer.h"

#include "core/type_builder.h"
#include "engine/render/frame_plan.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

Ref<Engine::Mesh> MeshFilter::Mesh() {
  // Later calls return the same copy, so edits to it last until SetSharedMesh drops it.
  if (!own_) own_ = mesh_.Get() ? std::make_shared<Engine::Mesh>(*mesh_.Get()) : std::make_shared<Engine::Mesh>();
  return Ref<Engine::Mesh>(own_.get());
}

void Describe(TypeBuilder<MeshFilter>& type) {
  type.Name("MeshFilter", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Property("sharedMesh", &MeshFilter::SharedMesh, &MeshFilter::SetSharedMesh);
}

const Engine::Mesh* MeshRenderer::FindMesh() const {
  // The filter found last, while it lives; a new one is looked for when it is gone or disabled.
  const MeshFilter* filter = filter_.Get();
  if (!filter || filter->IsDestroyed()) {
    filter = GetComponent<MeshFilter>();
    // The cache is mutable, so const queries can refresh it.
    filter_ = const_cast<MeshFilter*>(filter);
  }
  return filter ? filter->Drawn() : nullptr;
}

Core::Bounds MeshRenderer::LocalBounds() const {
  const Engine::Mesh* mesh = FindMesh();
  return mesh ? mesh->LocalBounds() : Core::Bounds{};
}

bool MeshRenderer::HasGeometry() const {
  const Engine::Mesh* mesh = FindMesh();
  return mesh && mesh->VertexCount() > 0;
}

void MeshRenderer::Collect(DrawQueue& queue) {
  if (const Engine::Mesh* mesh = FindMesh()) AddMeshDraws(queue, *mesh, GetTransform().LocalToWorldMatrix());
}

void Describe(TypeBuilder<MeshRenderer>& type) {
  type.Name("MeshRenderer", "Engine").Module("Engine").Base<Renderer>();
}

}  // namespace Engine
