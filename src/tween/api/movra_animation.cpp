#include "tween/api/movra_animation.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_define.h"

#include "tween/library/animation_tweeners.def"

}  // namespace Zyn::Movrakit
