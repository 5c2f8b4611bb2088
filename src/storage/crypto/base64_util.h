#pragma once

#include <string>
#include <string_view>

namespace Zyn::Security::Base64Util {

/// The Base64 text of the text's UTF-8 bytes; Decode gives it back.
std::string Encode(std::string_view str);
/// The UTF-8 text of the decoded bytes; FormatError for text that is not Base64.
std::string Decode(std::string_view str);

}  // namespace Zyn::Security::Base64Util
