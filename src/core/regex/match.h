#pragma once

// The outcome of a regular-expression search (see Regex). Positions count bytes of the UTF-8 input; the Utf16 forms
// count 16-bit code units, for the places where those can be seen. A match keeps its own copy of the input, shared
// with the other matches of the same search, so its groups stay valid after the input is gone.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Core {

/// Group names and their numbers, in the order of the pattern.
using RegexGroupNames = std::vector<std::pair<std::string, int>>;

/// One capture group of a match, or the whole match as group 0.
class Group {
 public:
  /// A group that took no part in the match.
  Group() = default;

  /// Whether the group took part in the match. One that did not has index 0, length 0 and empty text.
  bool Success() const { return success_; }
  size_t Index() const { return index_; }
  size_t Length() const { return length_; }
  /// Valid as long as this group or any match of its search lives.
  std::string_view View() const;
  std::string Value() const { return std::string(View()); }
  int Utf16Index() const;
  int Utf16Length() const;

 protected:
  friend class Match;
  Group(std::shared_ptr<const std::string> input, size_t index, size_t length, bool success)
      : input_(std::move(input)), index_(index), length_(length), success_(success) {}

  std::shared_ptr<const std::string> input_;
  size_t index_ = 0;
  size_t length_ = 0;
  bool success_ = false;
};

/// A match: group 0 is the matched text itself.
class Match : public Group {
 public:
  /// An unsuccessful match.
  Match() = default;

  /// The number of groups, group 0 included; 0 for an unsuccessful match.
  int GroupCount() const { return static_cast<int>(spans_.size()); }
  /// The group of that number; an unsuccessful group for a number the pattern does not have.
  Core::Group Group(int number) const;
  /// The group of that name; an unsuccessful group for a name the pattern does not have.
  Core::Group Group(std::string_view name) const;

 private:
  friend class Regex;
  static constexpr size_t Unset = static_cast<size_t>(-1);

  Match(std::shared_ptr<const std::string> input, std::shared_ptr<const RegexGroupNames> names,
        std::vector<std::pair<size_t, size_t>> spans);

  std::shared_ptr<const RegexGroupNames> names_;
  // Start and end of each group; Unset for one that took no part.
  std::vector<std::pair<size_t, size_t>> spans_;
};

}  // namespace Core
