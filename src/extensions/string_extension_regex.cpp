// The regular-expression helpers of StringExtension.
#include "extensions/string_extension.h"

namespace Zyn::Extension::StringExtension {

bool IsMatch(std::string_view value, std::string_view pattern) { return Core::Regex::Cached(pattern).IsMatch(value); }

bool IsMatch(std::string_view value, const Core::Regex& regex) { return regex.IsMatch(value); }

std::string Match(std::string_view value, std::string_view pattern) {
  return Match(value, Core::Regex::Cached(pattern));
}

std::string Match(std::string_view value, const Core::Regex& regex) {
  const Core::Match match = regex.Match(value);
  return match.Success() ? match.Value() : std::string();
}

std::vector<Core::Match> Matches(std::string_view value, std::string_view regexPattern, Core::RegexOptions options) {
  return Core::Regex::Cached(regexPattern, options).Matches(value);
}

MatchValueSequence::Iterator MatchValueSequence::begin() const {
  auto values = std::make_shared<std::vector<std::string>>();
  for (const Core::Match& match : regex_.Matches(value_)) {
    if (match.Success()) values->push_back(match.Value());
  }
  return Iterator(std::move(values));
}

MatchValueSequence MatchValues(std::string_view value, std::string_view regexPattern, Core::RegexOptions options) {
  return MatchValueSequence(std::string(value), Core::Regex::Cached(regexPattern, options));
}

std::string ReplaceWith(std::string_view value, std::string_view regexPattern, std::string_view replaceValue,
                        Core::RegexOptions options) {
  return Core::Regex::Cached(regexPattern, options).Replace(value, replaceValue);
}

std::vector<std::string> SplitWith(std::string_view value, std::string_view regexPattern, Core::RegexOptions options) {
  return Core::Regex::Cached(regexPattern, options).Split(value);
}

bool IsNumber(std::string_view value) { return !value.empty() && Core::Regex::Cached("\\d+").IsMatch(value); }

bool IsChinese(std::string_view value) {
  return !value.empty() && Core::Regex::Cached("^[\\u4e00-\\u9fa5]$").IsMatch(value);
}

}  // namespace Zyn::Extension::StringExtension
