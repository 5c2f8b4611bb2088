#pragma once

// Text drawn as blocks: a 5 x 7 grid a character, for the stand-in's placeholder ads, which need a readable label
// without fonts. Letters (shown in capitals), digits, space and ": - . / ( ) _ %" have glyphs; other characters draw
// as "?".

#include <string_view>

#include "core/maths/color32.h"
#include "core/maths/vector2.h"

namespace Engine {
class CanvasDrawList;
}

namespace Desktop::Java {

/// The width of `text` drawn with blocks of `pixel` screen pixels (6 blocks a character, the last gap left out).
float BlockTextWidth(std::string_view text, float pixel);
/// The height of a line: 7 blocks.
inline float BlockTextHeight(float pixel) { return 7 * pixel; }
/// Draws `text` with its bottom left corner at `origin` (screen pixels, y up).
void DrawBlockText(Engine::CanvasDrawList& list, std::string_view text, Core::Vector2 origin, float pixel,
                   Core::Color32 color);

}  // namespace Desktop::Java
