#include "util/layer_util.h"

#include <cstdint>

namespace Zyn::Util::LayerUtil {
namespace {

int Bit(int index) { return int(uint32_t(1) << (uint32_t(index) & 31)); }

}  // namespace

int NameToMask(std::span<const std::string> layerNames) {
  int mask = 0;
  for (const std::string& name : layerNames) {
    // An unknown name's index is -1, which as a bit index would be layer 31: it is left out instead.
    const int layer = Engine::LayerMask::NameToLayer(name);
    if (layer >= 0) mask |= Bit(layer);
  }
  return mask;
}

int Create(std::span<const std::string> layerNames) { return NameToMask(layerNames); }

int GetLayerMaskByIndex(std::span<const int> layerIndexs) {
  int mask = 0;
  for (int index : layerIndexs) mask |= Bit(index);
  return mask;
}

int Create(std::span<const int> layerIndexs) { return GetLayerMaskByIndex(layerIndexs); }

}  // namespace Zyn::Util::LayerUtil
