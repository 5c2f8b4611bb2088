#pragma once

// The smallest whole-number ratio of a width and a height, to two decimals: for k = 1, 2, ... the first multiple
// k · width / height (in single precision) that rounds, to two decimals with halves to even, to a whole number gives
// (that number, k). 1920 × 1080 gives (16, 9). A zero height or a zero or non-finite ratio gives (0, 0).

#include "core/maths/vector2.h"

namespace Zyn::Maths::AspectRatio {

Core::Vector2 GetAspectRatio(int x, int y);
Core::Vector2 GetAspectRatio(Core::Vector2 xy);

}  // namespace Zyn::Maths::AspectRatio
