/*
 * Expands two tables into the definitions of the UI factories and shortcuts.
 */
#include "tween/api/movra_ui.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_define.h"

#include "tween/library/ui_tweeners.def"

#define MOVRA_FACTORIES Movra
// Default arguments vanish here, because a definition may not repeat those of its declaration.
#define MOVRA_DEFAULT(...)
#define MOVRA_SHORTCUT(Class, Target, Factory, Extension, Method, Form) \
  MOVRA_SHORTCUT_ROW(MOVRA_DEFINE_SHORTCUT, Class, Target, Factory, Extension, Method, Form, ())

#include "tween/api/ui_shortcuts.def"

}  // namespace Zyn::Movrakit
