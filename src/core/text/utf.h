#pragma once

// Conversions between UTF-8 text and UTF-16 code units, for the places where 16-bit units are observable (lengths,
// escapes, ciphers, alignment). Invalid input never fails: each invalid UTF-8 sequence stands for one U+FFFD, and so
// does an unpaired surrogate in UTF-16 input. Positions and lengths in UTF-16 units are counted on that repaired text.

#include <cstddef>
#include <string>
#include <string_view>

namespace Core {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

/// Whether the text is well-formed UTF-8 (no overlong forms, surrogates or code points above U+10FFFF).
bool IsValidUtf8(std::string_view text);
/// The text with every invalid sequence replaced by U+FFFD; valid text comes back unchanged.
std::string SanitizeUtf8(std::string_view text);

/// Appends the UTF-8 form of a code point; surrogates and values above U+10FFFF append U+FFFD.
void AppendUtf8(std::string& text, char32_t codePoint);

/// The number of UTF-16 code units of the text: 2 for each character beyond U+FFFF, 1 for every other.
size_t Utf16Length(std::string_view text);

/// The characters covering the UTF-16 units [start, start + count), clamped to the text. A bound that falls inside a
/// surrogate pair is widened so that the pair is kept whole; nothing is ever cut inside a character.
std::string Utf16Substring(std::string_view text, size_t start, size_t count = std::u16string::npos);

}  // namespace Core
