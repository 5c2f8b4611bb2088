#include "engine/render/mesh_renderer.h"

#include "core/type_builder.h"
#include "engine/render/frame_plan.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

std::shared_ptr<Engine::Mesh> MeshFilter::Mesh() {
  if (!owned_) {
    mesh_ = mesh_ ? std::make_shared<Engine::Mesh>(*mesh_) : std::make_shared<Engine::Mesh>();
    owned_ = true;
  }
  return mesh_;
}

void Describe(TypeBuilder<MeshFilter>& type) {
  type.Name("MeshFilter", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Property("sharedMesh", &MeshFilter::SharedMesh, &MeshFilter::SetSharedMesh);
}

const Engine::Mesh* MeshRenderer::FindMesh() const {
  // The filter is looked up each time: it is usually the component just before this one.
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->SharedMesh().get() : nullptr;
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
