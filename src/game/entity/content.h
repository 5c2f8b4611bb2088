#pragma once

// The reference UI size and the turn of a screen point into reference units from the screen centre. The screen
// ratios are taken from the view size at first use and kept.

#include "core/maths/vector3.h"

namespace Content {

inline constexpr float UiWidth = 1080;
inline constexpr float UiHeight = 1920;

float ScreenWidthHalf();
float ScreenHeightHalf();
float ScreenWidthRatio();
float ScreenHeightRatio();

/// A screen point in pixels to reference-UI units from the centre; z becomes 0.
void FormatPosition(Core::Vector3& position);

}  // namespace Content
