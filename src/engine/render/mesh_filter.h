#pragma once

// Holds the mesh that a MeshRenderer on the same object draws. `SharedMesh()` is the asset, shared with every other
// filter (its owner keeps it alive); `Mesh()` gives this filter a copy of its own on first use, which the filter owns
// and which may be changed freely.

#include <memory>

#include "engine/fwd.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Engine {

class MeshFilter : public Component {
 public:
  Ref<Engine::Mesh> SharedMesh() const { return own_ ? Ref<Engine::Mesh>(own_.get()) : mesh_; }
  void SetSharedMesh(Ref<Engine::Mesh> mesh) {
    mesh_ = mesh;
    own_ = nullptr;
  }
  /// This filter's own copy (made now from the shared mesh when needed, or a new empty mesh without one).
  Ref<Engine::Mesh> Mesh();
  void SetMesh(Ref<Engine::Mesh> mesh) { SetSharedMesh(mesh); }
  /// The mesh drawn, or null.
  const Engine::Mesh* Drawn() const { return own_ ? own_.get() : mesh_.Get(); }

  REFLECT(MeshFilter);

 private:
  Ref<Engine::Mesh> mesh_;
  std::shared_ptr<Engine::Mesh> own_;
};

}  // namespace Engine
