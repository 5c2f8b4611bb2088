#include "extensions/layer_mask_extension.h"

#include <cstdint>

#include "engine/system/log.h"

namespace Zyn::Extension::LayerMaskExtension {
namespace {

bool HasBit(int mask, int index) { return (static_cast<uint32_t>(mask) >> (index & 31) & 1u) != 0; }

}  // namespace

int GetLayerIndex(LayerMask mask) {
  // The highest set bit of a positive mask is the one that a shift leaves alone as 1.
  for (int i = 0; i <= 32; ++i) {
    if (mask.value >> (i % 32) == 1) return i;
  }
  Log::Error("Get LayerMask Index Error");
  return -1;
}

bool Contains(LayerMask mask, int layerIndex) { return HasBit(mask.value, layerIndex); }

bool Contains(LayerMask layerMask, LayerMask otherLayerMask) { return HasBit(otherLayerMask.value, layerMask.value); }

LayerMask Inverse(LayerMask mask) { return ~mask.value; }

LayerMask NameToMask(std::string_view name) {
  const int layer = LayerMask::NameToLayer(name);
  return layer < 0 ? 0 : static_cast<int>(1u << layer);
}

std::vector<std::string> MaskToNames(LayerMask mask) {
  std::vector<std::string> names;
  for (int layer = 0; layer < 32; ++layer) {
    if (!HasBit(mask.value, layer)) continue;
    std::string name = LayerMask::LayerToName(layer);
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

std::string MaskToString(LayerMask mask) { return MaskToString(mask, ", "); }

std::string MaskToString(LayerMask mask, std::string_view delimiter) {
  std::string text;
  for (const std::string& name : MaskToNames(mask)) {
    if (!text.empty()) text += delimiter;
    text += name;
  }
  return text;
}

}  // namespace Zyn::Extension::LayerMaskExtension
