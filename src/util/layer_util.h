#pragma once

// Layer masks from layer names and indices: bit (index & 31) for each. A name that is no layer adds no bit. Main
// thread only (the layer table is).

#include <span>
#include <string>

#include "engine/physics/layer_mask.h"
#include "extensions/zyn.h"

namespace Zyn::Util::LayerUtil {

int NameToMask(std::span<const std::string> layerNames);
int Create(std::span<const std::string> layerNames);
int GetLayerMaskByIndex(std::span<const int> layerIndexs);
int Create(std::span<const int> layerIndexs);

}  // namespace Zyn::Util::LayerUtil
