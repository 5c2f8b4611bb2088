#pragma once

// The readings shared by the remote-parameter getters. Every value travels as text, asked of the SDK wrapper's remote
// test module with a text default; a missing text (Java's null) is absent. Main thread only; nothing is caught.

#include <optional>
#include <string>

namespace RemoteParams {

/// The parameter's text, or the default when the server has none; absent when the Java side answers null.
std::optional<std::string> Get(const std::string& key, const std::string& defaultText);
/// True when the text is exactly `value`.
bool Equals(const std::string& key, const std::string& defaultText, const std::string& value);
/// The text as a whole decimal number (sign and surrounding blanks allowed), else `fallback`.
int WholeNumber(const std::string& key, const std::string& defaultText, int fallback);
/// The text as a decimal number (sign, fraction and exponent allowed), else `fallback`.
float DecimalNumber(const std::string& key, const std::string& defaultText, float fallback);

/// A whole decimal number with optional sign and surrounding blanks; absent for any other text.
std::optional<int> ParseWhole(const std::optional<std::string>& text);

}  // namespace RemoteParams
