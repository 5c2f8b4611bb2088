#pragma once

// Movra factories and shortcuts for UI elements: rect-transform layout values (`Movra::AnchoredPosition(rect, to, 1)`,
// `RectTransformExtension::TweenAnchoredPosition`), a slide between named locations (`Movra::Location(rect,
// RectTransformLocationType::OuterLeftMiddle, RectTransformLocationType::InnerCenterMiddle, 0.5f)`), graphics,
// images, canvas groups, effects, input fields, a selectable's colour block, slider, scrollbar and toggle values
// (`Movra::Value(slider, 1, 0.5f)`), scroll views and layout groups and elements.

#include "tween/api/movra_forms.h"
#include "tween/library/ui_tweeners.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_declare.h"

#include "tween/library/ui_tweeners.def"

#define MOVRA_FACTORIES Movra
#define MOVRA_DEFAULT(...) __VA_ARGS__
#define MOVRA_SHORTCUT(Class, Target, Factory, Extension, Method, Form) \
  MOVRA_SHORTCUT_ROW(MOVRA_DECLARE_OVERLOAD, Class, Target, Factory, Extension, Method, Form, ())

#include "tween/api/ui_shortcuts.def"

}  // namespace Zyn::Movrakit
