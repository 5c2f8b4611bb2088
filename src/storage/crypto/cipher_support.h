#pragma once

// What the cipher files share: text and bytes, and the cryptography library's set-up. Internal to this folder.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zyn::Security::Detail {

std::vector<uint8_t> Bytes(std::string_view text);
/// The bytes as UTF-8 text, invalid sequences replaced by U+FFFD.
std::string Text(std::span<const uint8_t> bytes);
/// ASCII bytes of the text: every character above 127 becomes "?".
std::vector<uint8_t> AsciiBytes(std::string_view text);

/// Loads the library's default and legacy algorithm sets once (DES lives in the legacy one).
void EnsureProviders();
/// Raises CryptographicError with `what` and the library's queued error, which it clears.
[[noreturn]] void ThrowLibraryError(std::string_view what);

}  // namespace Zyn::Security::Detail
