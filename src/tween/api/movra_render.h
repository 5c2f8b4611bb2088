#pragma once

// Movra factories and shortcuts for cameras, lights, the scene's fog and ambient colours, and sprite, line, trail and
// skinned-mesh renderers: `Movra::FieldOfView(camera, 40, 0.5f)`, `CameraExtension::TweenFieldOfView(camera, 40,
// 0.5f)`, `Movra::FogColor(gradient, 2)`. Colour properties also take a gradient in place of the two ends.

#include "tween/api/movra_forms.h"
#include "tween/library/render_tweeners.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_declare.h"

#include "tween/library/render_tweeners.def"

}  // namespace Zyn::Movrakit
