#pragma once

// The Unicode character tests and case mappings as functions of one character: a UTF-16 code unit (char16_t) or a
// code point (char32_t). Surrogate code units are no letter, digit or other category but their own.

#include "extensions/unicode.h"

namespace Zyn::Extension::CharExtension {

inline bool IsControl(char32_t c) { return Unicode::IsControl(c); }
inline bool IsDigit(char32_t c) { return Unicode::IsDigit(c); }
inline bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
inline bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
inline bool IsPunctuation(char32_t c) { return Unicode::IsPunctuation(c); }
inline bool IsLetter(char32_t c) { return Unicode::IsLetter(c); }
inline bool IsLetterOrDigit(char32_t c) { return Unicode::IsLetter(c) || Unicode::IsDigit(c); }
inline bool IsSymbol(char32_t c) { return Unicode::IsSymbol(c); }
inline bool IsSeparator(char32_t c) { return Unicode::IsSeparator(c); }
inline bool IsLower(char32_t c) { return Unicode::IsLower(c); }
inline bool IsUpper(char32_t c) { return Unicode::IsUpper(c); }
inline bool IsWhiteSpace(char32_t c) { return Unicode::IsWhiteSpace(c); }

inline char16_t ToLower(char16_t c) { return static_cast<char16_t>(IsSurrogate(c) ? c : Unicode::ToLower(c)); }
inline char16_t ToUpper(char16_t c) { return static_cast<char16_t>(IsSurrogate(c) ? c : Unicode::ToUpper(c)); }
inline char32_t ToLower(char32_t c) { return Unicode::ToLower(c); }
inline char32_t ToUpper(char32_t c) { return Unicode::ToUpper(c); }

}  // namespace Zyn::Extension::CharExtension
