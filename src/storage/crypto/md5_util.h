#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Zyn::Security::MD5Util {

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string GetMd5(std::span<const uint8_t> bytes);
/// Of the text's UTF-8 bytes.
std::string GetMd5(std::string_view str);
/// Of a file's whole content, read as a stream; FileNotFoundError for a missing file.
std::string GetMd5FormFile(std::string_view filePath);
/// A six-character code: the first 32 bits of the digest as a signed number, its absolute value (wrapping), the low
/// 30 bits in six 5-bit groups from the top, each as a character of "0123456789abcdefghijklmnopqrstuv".
std::string GetShortMd5(std::string_view str);

}  // namespace Zyn::Security::MD5Util
