#include "tween/api/movra_render.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_define.h"

#include "tween/library/render_tweeners.def"

}  // namespace Zyn::Movrakit
