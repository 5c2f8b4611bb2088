#pragma once

// Holds the mesh that a MeshRenderer on the same object draws. `SharedMesh()` is the asset, shared with every other
// filter; `Mesh()` gives this filter a copy of its own on first use, which it may change freely.

#include <memory>

#include "engine/fwd.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Engine {

class MeshFilter : public Component {
 public:
  std::shared_ptr<Engine::Mesh> SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Engine::Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
  }
  /// This filter's own copy (made now from the shared mesh when needed, or a new empty mesh without one).
  std::shared_ptr<Engine::Mesh> Mesh();
  void SetMesh(std::shared_ptr<Engine::Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = mesh_ != nullptr;
  }

  REFLECT(MeshFilter);

 private:
  std::shared_ptr<Engine::Mesh> mesh_;
  bool owned_ = false;
};

}  // namespace Engine
