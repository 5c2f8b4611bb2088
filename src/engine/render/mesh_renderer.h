#pragma once

// Draws the mesh of the MeshFilter on the same object, each sub-mesh with the material of the same index, lit and
// shadowed by the Standard shader. Renderers with the same mesh and material (and no property block other than a
// colour) are drawn together in one instanced call.

#include "engine/fwd.h"
#include "engine/render/renderer.h"

namespace Engine {

class MeshFilter;

class MeshRenderer : public Renderer {
 public:
  Core::Bounds LocalBounds() const override;

  REFLECT(MeshRenderer);

 protected:
  void Collect(DrawQueue& queue) override;
  bool HasGeometry() const override;

 private:
  const Engine::Mesh* FindMesh() const;
  mutable Ref<MeshFilter> filter_;
};

}  // namespace Engine
