#include "tween/api/movra_audio.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_define.h"

#include "tween/library/audio_tweeners.def"

}  // namespace Zyn::Movrakit
