#pragma once

// Factories and shortcuts for text labels. UI text labels: `Movra::Alpha(text, 0, 1)`, `Movra::TextContent(text,
// "Hello", 1)`, `Movra::FormatNumber(text, "{0:F0}", 0, 100, 2)`, `Movra::TextTyper(text, 1, 3)`, and the same on
// the label through `TextExtension`. Text-mesh labels: `MovraGlyma::...` with spacing too, and `Glyma_TextExtension`.
// The rich-text switch after the duration is on by default; a content tween takes the label's own switch anyway.

#include "tween/api/movra_forms.h"
#include "tween/text/text_tweeners.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_declare.h"

#include "tween/text/text_tweeners.def"

#define MOVRA_FACTORIES MovraGlyma

#include "tween/api/movra_rows_declare.h"

#include "tween/text/glyma_text_tweeners.def"

}  // namespace Zyn::Movrakit
