#pragma once

// Typing text out: the leading part of a text that shows a fraction of its visible length, like a typewriter. With
// rich text, tags count as no characters, are copied whole, and tags left open at the cut are closed by the matching
// closing tags further on (matched by the first letter of the tag's name; "<#" colour tags count as "c").
//
// Lengths and cuts count characters (code points), so a cut never splits one. The shared work buffers make these
// calls main-thread only.

#include <string>
#include <string_view>

#include "tween/fwd.h"

namespace Zyn::Movrakit::StringLerpUtil {

/// The visible length: characters outside tags with rich text, every character without.
int GetLength(std::string_view value, bool richTextEnabled);
/// The prefix that shows `delta` of the visible length (the count truncated, kept within the text).
std::string Lerp(std::string_view value, float delta, bool richTextEnabled);

}  // namespace Zyn::Movrakit::StringLerpUtil
