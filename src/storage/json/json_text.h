#pragma once

// Character and number text shared by the JSON reader, writer and mapper.

#include <cstddef>
#include <string>
#include <string_view>

namespace Zyn::Data::Json::Detail {

/// Appends `text` in double quotes, one UTF-16 unit at a time: \" \\ \b \t \n \f \r, every other unit outside
/// 0x20..0x7E as \u and four upper-case hex digits. Malformed UTF-8 stands for U+FFFD. The result is pure ASCII.
void AppendQuoted(std::string& out, std::string_view text);

/// The general number format with at most `digits` significant digits and "." as decimal point: plain for 0 and for
/// 1E-04 <= |v| < 10^digits after rounding, else mantissa, "E", sign and at least two exponent digits. Trailing zeros
/// of the fraction are dropped; nothing is added to whole numbers. `value` must be finite.
std::string GeneralText(double value, int digits);

/// The number of UTF-16 units in UTF-8 text.
size_t Utf16Length(std::string_view text);

/// Appends the UTF-8 form of a code point; a lone surrogate becomes U+FFFD.
void AppendUtf8(std::string& out, char32_t point);

}  // namespace Zyn::Data::Json::Detail
