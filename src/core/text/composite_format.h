#pragma once

// Composite formatting: "{index[,alignment][:format]}" items in literal text, filled from a list of arguments.
//
//   Format("{0:F2}", 3.14159)          3.14
//   Format("{0:D2}:{1:D2}", 7, 5)      07:05
//   Format("[{0,-8}]", "ab")           [ab      ]   (negative alignment pads on the right, positive on the left;
//                                                     widths count UTF-16 code units)
//   Format("{{{0}}}", 1)               {1}
//
// Text outside items is copied, "{{" and "}}" stand for single braces. A format ends at the first "}" and may not
// hold "{". A float without a format gives FloatToString, a double DoubleToString, a bool "True" or "False".
// Numbers are written in the given NumberFormat, NumberFormat::Current() when none is given. A malformed pattern
// raises FormatError "Input string was not in a correct format."; an index beyond the arguments raises FormatError
// too.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/text/format_arg.h"
#include "core/text/number_format.h"

namespace Core {

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args,
                       const NumberFormat& numbers = NumberFormat::Current());

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(pattern, list, NumberFormat::Current());
}

template <class... Args>
std::string Format(const NumberFormat& numbers, std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(pattern, list, numbers);
}

}  // namespace Core
