/*
 * Stores blend-shape weights in a vector that grows on write; drawing is inherited from
 * MeshRenderer.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "core/errors.h"
#include "core/type_builder.h"

namespace Engine {

// Reading past the stored weights gives 0 and does not grow the vector.
float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0) throw ArgumentOutOfRangeError("no blend shape " + std::to_string(index));
  return size_t(index) < weights_.size() ? weights_[size_t(index)] : 0.f;
}

// Setting index 3 first stores four weights, the first three being 0.
void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0) throw ArgumentOutOfRangeError("no blend shape " + std::to_string(index));
  if (size_t(index) >= weights_.size()) weights_.resize(size_t(index) + 1, 0.f);
  weights_[size_t(index)] = weight;
}

void Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
  type.Name("SkinnedMeshRenderer", "Engine").Module("Engine").Base<MeshRenderer>();
}

}  // namespace Engine
