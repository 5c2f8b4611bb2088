#pragma once

// Layer masks and the table of layer names.
//
// A layer is 0 to 31; a mask is a 32-bit signed int in which bit i stands for layer i (layer 31 is the sign bit). The
// names come from the content settings, which hand the whole table over with `SetLayerNames`; until then the table
// holds the engine's defaults: "Default" on 0, "TransparentFX" on 1, "Ignore Raycast" on 2, "Water" on 4 and "UI" on
// 5. Main thread only.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/type.h"
#include "engine/fwd.h"

namespace Engine {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }

  /// The layer of this name, or -1 when no layer has it (the empty name included).
  static int NameToLayer(std::string_view name);
  /// The name of a layer; empty for an unnamed layer and for numbers outside 0..31.
  static std::string LayerToName(int layer);
  /// The mask of the named layers; a name that is no layer adds no bit.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static LayerMask GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }

  /// Replaces the table of names; index i names layer i.
  static void SetLayerNames(const std::array<std::string, 32>& names);

  friend constexpr bool operator==(LayerMask a, LayerMask b) { return a.value == b.value; }

  REFLECT(LayerMask);
};

/// Every layer.
inline constexpr int AllLayers = -1;

}  // namespace Engine
