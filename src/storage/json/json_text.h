#pragma once

#include <string>
#include <string_view>

namespace Zyn::Data::Json::Detail {

/// Appends `text` in double quotes, one UTF-16 unit at a time: \" \\ \b \t \n \f \r, every other unit outside
/// 0x20..0x7E as \u and four upper-case hex digits (a character beyond U+FFFF as its two surrogates). Malformed UTF-8
/// stands for U+FFFD. The result is pure ASCII.
void AppendQuoted(std::string& out, std::string_view text);

}  // namespace Zyn::Data::Json::Detail
