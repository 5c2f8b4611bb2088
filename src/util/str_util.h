#pragma once

// Text helpers: validity and equality of possibly absent text, splitting into numbers, joining, and the full-width
// and half-width forms of ASCII.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/format_arg.h"

namespace Zyn::Util::StrUtil {

/// False for absent text; else whether the text trimmed of white space at both ends is non-empty.
bool IsValid(const std::optional<std::string>& str);
/// Absent texts are equal only to each other; present ones compare byte for byte.
bool Equals(const std::optional<std::string>& str1, const std::optional<std::string>& str2);

/// The text cut at every `split` (empty parts kept), each part a decimal integer with optional white space around
/// and a leading sign. A part that is not one raises FormatError (OverflowError beyond 32 bits).
std::vector<int> SplitToInt(std::string_view str, char split);
/// The same with each part a float in the device's number format.
std::vector<float> SplitToFloat(std::string_view str, char split);

/// The texts of the elements, in the device's number format, with `split` between neighbours; a null element has
/// empty text.
std::string ArrayToString(std::span<const Core::FormatArg> array, std::string_view split = "");
inline std::string ArrayToString(std::initializer_list<Core::FormatArg> array, std::string_view split = "") {
  return ArrayToString(std::span<const Core::FormatArg>(array.begin(), array.size()), split);
}

/// Full width: the space becomes U+3000 and every other character below 127 (controls too) moves up by 0xFEE0.
std::string ToSBC(std::string_view input);
/// Half width: U+3000 becomes the space and U+FF01 to U+FF5E move down by 0xFEE0.
std::string ToDBC(std::string_view input);

}  // namespace Zyn::Util::StrUtil
