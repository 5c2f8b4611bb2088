#pragma once

// Movra factories and shortcuts for shader properties: of a material (`Movra::Float(material, "_Glossiness", 1, 2)`,
// `MaterialExtension::TweenFloat(material, ...)`) and of a renderer's material slot, slot 0 unless an index leads
// (`Movra::Float(renderer, 1, "_Glossiness", 1, 2)`, `RendererExtension::TweenFloat(renderer, ...)`). A renderer's
// tween writes a property block of its slot; `SetMaterialMode` on the result sends it to the materials instead.
// `Properties` blends a material (or a renderer's own copy at a slot) between two materials, from 0 to 1 unless given.

#include "tween/api/movra_forms.h"
#include "tween/library/material_tweeners.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_declare.h"

#include "tween/library/material_tweeners.def"

}  // namespace Zyn::Movrakit
