#pragma once

// Movra factories and shortcuts for animators and clip animations: a parameter by name (the value type picks the
// tweener: `Movra::AnimatorParameter(animator, "Speed", 0.f, 1.f, 1)`), a trigger, a layer weight, the position of a
// state by name on layer 0 or a given layer, always with fade time 0 (`Movra::NormalizedTime(animator, 1, "Run", 1.f,
// 2)`), and the sampled time of a clip (`Movra::Time(animation, "Open", 0.f, 1.f, 1)`). Shortcuts in
// `AnimatorExtension` and `AnimationExtension`.

#include "tween/api/movra_forms.h"
#include "tween/library/animation_tweeners.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_declare.h"

#include "tween/library/animation_tweeners.def"

}  // namespace Zyn::Movrakit
