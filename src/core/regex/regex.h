#pragma once

// A compiled regular expression over UTF-8 text, in the common Perl-style syntax: classes, \d \w \s (Unicode-aware),
// look-ahead and look-behind (each alternative of a look-behind of fixed length), back references, named groups
// (?<name>...), lazy and possessive repeats, \uXXXX and \x{...} escapes. Groups are numbered by their opening
// parentheses from left to right, named ones included.
//
// "^" and "$" anchor at the ends of the input ("$" also before a final line feed), "." matches anything but a line
// feed; the options change that. Bytes that form no valid UTF-8 never match, and never cause harm.
//
// A Regex is compiled once and is cheap to copy; one object may be used from several threads at once. A search
// that runs out of its step budget raises InvalidOperationError.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/regex/match.h"

namespace Core {

enum class RegexOptions : uint8_t {
  None = 0,
  IgnoreCase = 1,
  /// "^" and "$" also anchor at the start and end of every line.
  Multiline = 2,
  /// "." matches a line feed too.
  Singleline = 4,
  /// Only named groups capture.
  ExplicitCapture = 8,
  /// Blanks in the pattern are ignored and "#" starts a comment.
  IgnorePatternWhitespace = 16,
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
  return static_cast<RegexOptions>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(RegexOptions options, RegexOptions flag) {
  return (static_cast<uint8_t>(options) & static_cast<uint8_t>(flag)) != 0;
}

struct RegexCode;

class Regex {
 public:
  using Evaluator = std::function<std::string(const Core::Match& match)>;

  /// ArgumentError with the position and the reason when the pattern is malformed.
  explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);
  /// The same, compiled once per process and options and kept in a cache that all threads share.
  static Regex Cached(std::string_view pattern, RegexOptions options = RegexOptions::None);

  const std::string& Pattern() const;
  RegexOptions Options() const;
  /// The number of groups, group 0 included.
  int GroupCount() const;
  /// The number of a named group, or -1.
  int GroupNumber(std::string_view name) const;

  bool IsMatch(std::string_view input) const;
  /// The first match at or after byte `start` (look-behind still sees what lies before it); an unsuccessful match
  /// when there is none. ArgumentOutOfRangeError when `start` lies past the end.
  Core::Match Match(std::string_view input, size_t start = 0) const;
  /// Every match from left to right. After an empty match the next one is sought from the following character.
  std::vector<Core::Match> Matches(std::string_view input) const;

  /// Every match (the first `count` when `count` is not negative) replaced by `replacement`, in which $1 or ${1}
  /// stand for a numbered group, ${name} for a named one, $& for the match, $` and $' for the text before and after
  /// it, $+ for the last group, $_ for the whole input and $$ for a dollar sign. A reference to a group that the
  /// pattern lacks is copied as it stands.
  std::string Replace(std::string_view input, std::string_view replacement, int count = -1) const;
  /// Every match replaced by what the evaluator returns for it.
  std::string Replace(std::string_view input, const Evaluator& evaluator, int count = -1) const;
  /// The pieces between matches, each followed by the text of the groups that took part in the match before it.
  /// With a positive `count`, at most `count` pieces: the last one holds the rest of the input.
  std::vector<std::string> Split(std::string_view input, int count = 0) const;

  /// The text with every character that the syntax gives a meaning escaped, so that it matches only itself.
  static std::string Escape(std::string_view text);

 private:
  explicit Regex(std::shared_ptr<const RegexCode> code) : code_(std::move(code)) {}

  std::shared_ptr<const RegexCode> code_;
};

}  // namespace Core
