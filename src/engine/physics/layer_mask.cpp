/*
 * Translates between layer names, layer numbers and mask bits through one shared table, which can
 * be replaced as a whole.
 */
#include "engine/physics/layer_mask.h"

#include "core/type_builder.h"

namespace Engine {

namespace {

// Allocated once and never freed, so the table stays usable while other static objects are
// destroyed.
std::array<std::string, 32>& Names() {
  static auto* names = new std::array<std::string, 32>{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return *names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, which an empty name would otherwise match.
  if (name.empty()) return -1;
  const std::array<std::string, 32>& names = Names();
  for (int layer = 0; layer < 32; ++layer) {
    // When two layers share a name, the lower number wins.
    if (names[layer] == name) return layer;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return Names()[layer];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t bits = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    // With the default names, "Water" and "UI" give 1 << 4 | 1 << 5 = 48.
    if (layer >= 0) bits |= 1u << layer;
  }
  return LayerMask(static_cast<int>(bits));
}

void LayerMask::SetLayerNames(const std::array<std::string, 32>& names) { Names() = names; }

void Describe(TypeBuilder<LayerMask>& type) {
  type.Name("LayerMask", "Engine").Module("Engine").Field("value", &LayerMask::value);
}

}  // namespace Engine
