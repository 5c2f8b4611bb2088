#pragma once

// Conversions of offsets for screens of another shape than the reference one.

#include "core/maths/vector3.h"
#include "engine/render/camera.h"
#include "extensions/zyn.h"

namespace Zyn::UI::ScreenAdapter {

/// `offset` ÷ `orginalRate` × the screen's width ÷ height (pixels); the default rate is 16 ÷ 9.
float OffsetWithScreen(float offset, float orginalRate = 1.7777778f);
/// The world point of the viewport point `offset` (x and y 0..1 across the view, z the distance from the camera).
Vector3 OffsetWithViewport(Vector3 offset, const Camera& UICamera);

}  // namespace Zyn::UI::ScreenAdapter
