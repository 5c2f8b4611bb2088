#pragma once

// Replacing one colour of a button's colour states. Each reads the whole record, replaces the one colour and writes
// the record back, so the other colours, the multiplier and the fade duration stay; each returns the button. Main
// thread only.

#include "core/maths/color.h"
#include "engine/ui/selectable.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::ButtonExtension {

Button& SetNormalColor(Button& button, const Color& color);
Button& SetHighLightedColor(Button& button, const Color& color);
Button& SetPressedColor(Button& button, const Color& color);
Button& SetDisabledColor(Button& button, const Color& color);

}  // namespace Zyn::Extension::ButtonExtension
