/*
 * Stateless helpers: the Reverse overloads build a mirrored key list and then replace the old one
 * whole, while the others compute a result from their arguments.
 */
#include "tween/engine/internal_extension.h"

#include <vector>

#include "core/maths/quaternion.h"

namespace Zyn::Movrakit::InternalExtension {

void Reverse(Gradient& gradient) {
  const auto& colors = gradient.ColorKeys();
  const auto& alphas = gradient.AlphaKeys();
  // Mirroring flips the order of the times, so copying from last to first keeps ascending keys
  // ascending: 0, 0.3, 1 become 0, 0.7, 1.
  std::vector<GradientColorKey> mirroredColors(colors.rbegin(), colors.rend());
  std::vector<GradientAlphaKey> mirroredAlphas(alphas.rbegin(), alphas.rend());
  for (GradientColorKey& key : mirroredColors) key.time = 1 - key.time;
  for (GradientAlphaKey& key : mirroredAlphas) key.time = 1 - key.time;
  gradient.SetKeys(std::move(mirroredColors), std::move(mirroredAlphas));
}

Ref<Material> GetMaterial(const Renderer& renderer, int materialIndex) {
  const std::vector<Ref<Material>> materials = renderer.SharedMaterials();
  if (materialIndex < 0 || size_t(materialIndex) >= materials.size()) return nullptr;
  return materials[size_t(materialIndex)];
}

AnimationCurve& Reverse(AnimationCurve& curve) {
  std::vector<Keyframe> mirrored;
  mirrored.reserve(curve.Keys().size());
  for (auto key = curve.Keys().rbegin(); key != curve.Keys().rend(); ++key) {
    // Walked backwards, a slope changes both sign and side: a key at 0.25 with tangents in 2, out
    // 3 lands at 0.75 with in -3, out -2.
    mirrored.push_back(Keyframe{1 - key->time, key->value, -key->outTangent, -key->inTangent});
  }
  curve.SetKeys(std::move(mirrored));
  return curve;
}

Vector3 Rotate(Vector3 point, Vector3 center, Vector3 rotation) {
  return center + Quaternion::Euler(rotation) * (point - center);
}

Rect Reduce(Rect rect, float size) {
  // Each extent loses `size` on both sides, so width 10 with size 2 leaves 6; nothing clamps, and
  // size 6 would give -2.
  return {rect.x + size, rect.y + size, rect.width - 2 * size, rect.height - 2 * size};
}

Rect Expand(Rect rect, float size) {
  return {rect.x - size, rect.y - size, rect.width + 2 * size, rect.height + 2 * size};
}

}  // namespace Zyn::Movrakit::InternalExtension
