#include "tween/api/movra_properties.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_define.h"

#include "tween/api/movra_properties.def"

}  // namespace Zyn::Movrakit
