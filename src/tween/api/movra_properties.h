#pragma once

// Movra::Property: a member of a component named by text, through reflection, one overload pair per value kind:
// `Movra::Property(component, "speed", 2.f, 1)` (from the member's current value) and `Movra::Property(component,
// "speed", 0.f, 2.f, 1)`; `ComponentExtension::TweenProperty` on the component does the same. A missing component or a
// name it lacks runs for its duration and changes nothing; the member's type must be the value's. The overloads for an
// exposed mixer parameter are in movra_audio.h.

#include "tween/api/movra_forms.h"
#include "tween/engine/tween_properties.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_declare.h"

#include "tween/api/movra_properties.def"

}  // namespace Zyn::Movrakit
