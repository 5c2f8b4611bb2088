#pragma once

// A mesh renderer whose mesh carries blend shapes. This build draws the mesh as it is: the blend-shape weights are
// kept, for scripts to read and write, and do not deform the drawing.

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace Engine {

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  /// The weight of blend shape `index`, 0 to 100; 0 until set. A negative index is an ArgumentOutOfRangeError.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  REFLECT(SkinnedMeshRenderer);

 private:
  std::vector<float> weights_;
};

}  // namespace Engine
