/*
 * Every reading goes through Get, which asks the test module anew; the others compare or parse its
 * answer and treat an absent text as a mismatch or as unparsable.
 */
#include "sdk/abtest/remote_params.h"

#include "core/text/number_text.h"
#include "sdk/publisher/halcy.h"

namespace RemoteParams {

std::optional<std::string> Get(const std::string& key, const std::string& defaultText) {
  return Halcy::Halcy::Instance().ABTest().GetParamStringValue(key, defaultText);
}

bool Equals(const std::string& key, const std::string& defaultText, const std::string& value) {
  const std::optional<std::string> text = Get(key, defaultText);
  return text && *text == value;
}

std::optional<int> ParseWhole(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return Core::TryParseInt<int>(*text, Core::NumberStyles::Integer);
}

// The two defaults act at different points: `defaultText` travels with the question, `fallback`
// answers for a text that is absent or does not parse, so a caller may pass values that differ.
int WholeNumber(const std::string& key, const std::string& defaultText, int fallback) {
  return ParseWhole(Get(key, defaultText)).value_or(fallback);
}

float DecimalNumber(const std::string& key, const std::string& defaultText, float fallback) {
  const std::optional<std::string> text = Get(key, defaultText);
  if (!text) return fallback;
  const auto styles = Core::NumberStyles::Integer | Core::NumberStyles::DecimalPoint | Core::NumberStyles::Exponent;
  return Core::TryParseFloat(*text, styles).value_or(fallback);
}

}  // namespace RemoteParams
