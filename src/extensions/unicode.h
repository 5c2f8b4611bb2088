#pragma once

// The Unicode character database as the text and character helpers need it: general categories and the simple
// (one character to one character) case mappings, the same on every device. Code points outside the Unicode range
// and lone surrogates belong to no letter or digit category and map to themselves.

#include <string>
#include <string_view>

namespace Zyn::Extension::Unicode {

bool IsControl(char32_t c);      // Cc
bool IsDigit(char32_t c);        // Nd
bool IsLetter(char32_t c);       // Lu, Ll, Lt, Lm, Lo
bool IsLower(char32_t c);        // Ll
bool IsUpper(char32_t c);        // Lu
bool IsPunctuation(char32_t c);  // Pc, Pd, Ps, Pe, Pi, Pf, Po
bool IsSymbol(char32_t c);       // Sm, Sc, Sk, So
bool IsSeparator(char32_t c);    // Zs, Zl, Zp
bool IsMark(char32_t c);         // Mn, Mc, Me
/// A separator, or one of the controls 9 to 13 and 0x85.
bool IsWhiteSpace(char32_t c);

char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);
char32_t ToTitle(char32_t c);

/// Each character of UTF-8 text mapped on its own.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The code point that starts at `text[at]` and the number of bytes it takes; invalid UTF-8 reads as U+FFFD of one
/// byte.
char32_t Decode(std::string_view text, size_t at, size_t& length);

}  // namespace Zyn::Extension::Unicode
