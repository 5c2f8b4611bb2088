#pragma once

// Conversions between layer masks, layer indices and layer names. A mask is a 32-bit signed int in which bit i
// stands for layer i; layer 31 is the sign bit. Names come from the engine's table of layer names. Main thread only.

#include <concepts>
#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::LayerMaskExtension {

/// The index of the mask's highest set bit. A mask of 0 or with bit 31 set (any negative value) logs the error
/// "Get LayerMask Index Error" and gives -1.
int GetLayerIndex(LayerMask mask);
/// Whether bit `layerIndex` (taken modulo 32) is set; layer 31 counts too.
bool Contains(LayerMask mask, int layerIndex);
/// Reads `layerMask` as a layer index held in a mask value, and tests that layer's bit in `otherLayerMask`.
bool Contains(LayerMask layerMask, LayerMask otherLayerMask);
/// The bitwise complement.
LayerMask Inverse(LayerMask mask);

/// The bit of one named layer; no bit for a name that is no layer.
LayerMask NameToMask(std::string_view name);
/// The mask with the bit of each named layer set; names that are no layer add nothing.
template <std::ranges::input_range Names>
  requires std::convertible_to<std::ranges::range_reference_t<Names>, std::string_view>
LayerMask NameToMask(const Names& names) {
  int mask = 0;
  for (const auto& name : names) mask |= NameToMask(std::string_view(name)).value;
  return mask;
}
inline LayerMask NameToMask(std::initializer_list<std::string_view> names) {
  return NameToMask<std::initializer_list<std::string_view>>(names);
}
/// The mask with the named layers' bits added, or taken away.
template <class Names>
LayerMask AddToMask(LayerMask mask, const Names& names) {
  return mask.value | NameToMask(names).value;
}
inline LayerMask AddToMask(LayerMask mask, std::initializer_list<std::string_view> names) {
  return AddToMask<std::initializer_list<std::string_view>>(mask, names);
}
template <class Names>
LayerMask RemoveFromMask(LayerMask mask, const Names& names) {
  return mask.value & ~NameToMask(names).value;
}
inline LayerMask RemoveFromMask(LayerMask mask, std::initializer_list<std::string_view> names) {
  return RemoveFromMask<std::initializer_list<std::string_view>>(mask, names);
}

/// The names of the set layers, by ascending index (31 included), skipping layers without a name.
std::vector<std::string> MaskToNames(LayerMask mask);
/// `MaskToNames` joined by ", ", or by `delimiter`.
std::string MaskToString(LayerMask mask);
std::string MaskToString(LayerMask mask, std::string_view delimiter);

}  // namespace Zyn::Extension::LayerMaskExtension
