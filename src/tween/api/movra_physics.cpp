#include "tween/api/movra_physics.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_define.h"

#include "tween/library/physics_tweeners.def"

}  // namespace Zyn::Movrakit
