#pragma once

#include <initializer_list>
#include <string>

// Invariant number text for the ToString() of the maths values: never the process locale.
namespace Core::FixedText {

/// Appends `value` with exactly `decimals` digits after the point (0 to 9; others are clamped), halves of the exact
/// binary value to even. Non-finite values read "Infinity", "-Infinity" and "NaN".
void AppendFixed(std::string& out, float value, int decimals);

void AppendInt(std::string& out, long long value);

/// "(a, b, c)" from the values in order, each with `decimals` digits.
std::string Tuple(std::initializer_list<float> values, int decimals);
std::string Tuple(std::initializer_list<int> values);

}  // namespace Core::FixedText
