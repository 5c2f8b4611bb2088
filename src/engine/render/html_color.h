#pragma once

// Colours written as text, as rich-text tags, content files and tables give them: a number sign followed by 3, 4, 6
// or 8 hexadecimal digits (red, green, blue and optionally alpha; a short form's digit counts twice, so "#f80" is
// "#ff8800"), or one of the colour names below, in any letter case. Alpha is opaque unless given. No blanks are
// allowed around or inside the text.
//
// Names: aqua, black, blue, brown, cyan, darkblue, fuchsia, gray, green, grey, lightblue, lime, magenta, maroon, navy,
// olive, orange, purple, red, silver, teal, white, yellow (the usual web values: "green" is #008000, "grey" #808080).

#include <optional>
#include <string_view>

#include "core/maths/color32.h"

namespace Engine {

/// The colour the text names, or none when it is not one of the forms above.
std::optional<Core::Color32> ParseHtmlColor(std::string_view text);

}  // namespace Engine
