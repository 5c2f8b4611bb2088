/*
 * Builds number text by appending to the caller's string through std::to_chars; each Tuple opens a
 * parenthesis, passes its values one by one to the matching append function and closes it.
 */
#include "core/maths/fixed_text.h"

#include <charconv>
#include <cmath>

namespace Core::FixedText {

void AppendFixed(std::string& out, float value, int decimals) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value > 0 ? "Infinity" : "-Infinity";
    return;
  }
  if (decimals < 0) decimals = 0;
  if (decimals > 9) decimals = 9;
  // The largest float has 39 digits before the point.
  char buffer[64];
  // With at most 9 decimals the text needs a sign, 39 digits, a point and 9 digits, 50 characters
  // in all, so the conversion always fits the buffer.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  out.append(buffer, result.ptr);
}

void AppendInt(std::string& out, long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

std::string Tuple(std::initializer_list<float> values, int decimals) {
  std::string text = "(";
  for (const float value : values) {
    // A size above 1 means a value already follows the parenthesis, so the first gets no comma.
    if (text.size() > 1) text += ", ";
    AppendFixed(text, value, decimals);
  }
  return text += ')';
}

std::string Tuple(std::initializer_list<int> values) {
  std::string text = "(";
  for (const int value : values) {
    if (text.size() > 1) text += ", ";
    AppendInt(text, value);
  }
  return text += ')';
}

}  // namespace Core::FixedText
