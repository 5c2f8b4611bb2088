#pragma once

// Base64 of RFC 4648: the standard alphabet, "=" padding, no line breaks.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zyn::Extension::Base64 {

std::string Encode(std::span<const uint8_t> bytes);
/// Blanks, tabs and line breaks anywhere are skipped; anything else that is not Base64 raises FormatError.
std::vector<uint8_t> Decode(std::string_view text);

}  // namespace Zyn::Extension::Base64
