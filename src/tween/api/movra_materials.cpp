#include "tween/api/movra_materials.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_define.h"

#include "tween/library/material_tweeners.def"

}  // namespace Zyn::Movrakit
