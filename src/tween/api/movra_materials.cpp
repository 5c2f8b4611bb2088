#include "tween/api/movra_materials.h"

namespace Zyn::Movrakit {

namespace Movra {
#define MOVRA_CUSTOM(Class, Kind, Target, Factory, Extension, Method, Forms, Extra) \
  MOVRA_FACTORY_ROW(MOVRA_DEFINE_FACTORY, Class, Target, Factory, Forms, Extra)
#include "tween/library/material_tweeners.def"
}  // namespace Movra

#define MOVRA_CUSTOM(Class, Kind, Target, Factory, Extension, Method, Forms, Extra) \
  MOVRA_SHORTCUT_ROW(MOVRA_DEFINE_SHORTCUT, Class, Target, Factory, Extension, Method, Forms, Extra)
#include "tween/library/material_tweeners.def"

}  // namespace Zyn::Movrakit
