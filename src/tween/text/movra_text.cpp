/*
 * Defines the text factories and shortcuts by expanding both tables, the second under MovraGlyma.
 */
#include "tween/text/movra_text.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_define.h"

#include "tween/text/text_tweeners.def"

#define MOVRA_FACTORIES MovraGlyma

#include "tween/api/movra_rows_define.h"

#include "tween/text/glyma_text_tweeners.def"

}  // namespace Zyn::Movrakit
