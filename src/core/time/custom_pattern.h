#pragma once

// What the custom patterns of date-times and time spans share, for this folder only: a pattern is read as runs of
// one repeated letter, and numbers are written with leading zeros.

#include <charconv>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace Core::CustomPattern {

/// How often the letter at `at` repeats from there on; at least 1.
inline int RunLength(std::string_view pattern, size_t at) {
  size_t end = at;
  while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
  return static_cast<int>(end - at);
}

/// The decimal digits of `value`, with zeros before them up to `width` characters (a minus sign counts as one).
template <std::integral Integer>
void AppendPadded(std::string& out, Integer value, int width) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  for (int length = static_cast<int>(end - digits); length < width; ++length) out += '0';
  out.append(digits, end);
}

}  // namespace Core::CustomPattern
