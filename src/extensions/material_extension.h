#pragma once

// The rendering mode of a material made for the standard lit shader, kept in its float property "_Mode". Main
// thread only.

#include "engine/render/material.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::MaterialExtension {

/// Opaque 0, Cutout 1, Fade 2, Transparent 3.
using RenderingMode = Engine::RenderingMode;

/// "_Mode" rounded to the nearest integer (halves to even); a number outside 0..255 reads as Opaque.
RenderingMode GetRenderingMode(const Material& material);
/// Stores the mode in "_Mode", then the blend factors "_SrcBlend", "_DstBlend" and "_ZWrite", the keywords
/// _ALPHATEST_ON, _ALPHABLEND_ON and _ALPHAPREMULTIPLY_ON, and the render queue that go with it. A value outside 0..3
/// only stores "_Mode". Returns the material.
Material& SetRenderingMode(Material& material, RenderingMode renderingMode);

}  // namespace Zyn::Extension::MaterialExtension
