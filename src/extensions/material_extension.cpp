/*
 * Applies a rendering mode to a material by copying one table row into its shader settings, and
 * reads the mode back from "_Mode". The mode number doubles as the row index, so the rows must
 * stay in enumeration order.
 */
#include "extensions/material_extension.h"

#include <cmath>
#include <string_view>

namespace Zyn::Extension::MaterialExtension {
namespace {

struct ModeRow {
  int sourceBlend, destinationBlend, zWrite;
  bool alphaTest, alphaBlend, alphaPremultiply;
  int renderQueue;
};

// By mode number; blend factors: 0 zero, 1 one, 5 source alpha, 10 one minus source alpha.
constexpr ModeRow modes[] = {
    {1, 0, 1, false, false, false, -1},    // Opaque: the shader's own queue
    {1, 0, 1, true, false, false, 2450},   // Cutout
    {5, 10, 0, false, true, false, 3000},  // Fade
    {1, 10, 0, false, false, true, 3000},  // Transparent
};

void Switch(Material& material, std::string_view keyword, bool on) {
  if (on) {
    material.EnableKeyword(keyword);
  } else {
    material.DisableKeyword(keyword);
  }
}

}  // namespace

RenderingMode GetRenderingMode(const Material& material) {
  // NaN fails both comparisons and so reads as 0; 2.5 rounds to 2.
  const float mode = std::nearbyint(material.GetFloat("_Mode"));
  return static_cast<RenderingMode>(mode >= 0 && mode <= 255 ? static_cast<int>(mode) : 0);
}

Material& SetRenderingMode(Material& material, RenderingMode renderingMode) {
  const int number = static_cast<int>(renderingMode);
  material.SetFloat("_Mode", static_cast<float>(number));
  // The table has four rows, so a larger number must leave before the lookup.
  if (number > 3) return material;
  const ModeRow& row = modes[number];
  material.SetInt("_SrcBlend", row.sourceBlend);
  material.SetInt("_DstBlend", row.destinationBlend);
  material.SetInt("_ZWrite", row.zWrite);
  // Keywords are switched off as well as on, to clear what the previous mode left: going from
  // Cutout to Fade disables _ALPHATEST_ON.
  Switch(material, "_ALPHATEST_ON", row.alphaTest);
  Switch(material, "_ALPHABLEND_ON", row.alphaBlend);
  Switch(material, "_ALPHAPREMULTIPLY_ON", row.alphaPremultiply);
  material.renderQueue = row.renderQueue;
  return material;
}

}  // namespace Zyn::Extension::MaterialExtension
