/*
 * Wraps PCRE2: a pattern is compiled once into a RegexCode that copies of a Regex and the matches
 * it returns share and keep alive. Searches go through Find, which fills a MatchData with byte
 * offsets, and ForEachMatch repeats it from left to right for Matches, Replace and Split. Its
 * callback gets PCRE2's raw offset pairs, start and end of group n at 2n and 2n + 1, which hold
 * only until the next search. Each search call makes its own MatchData, so threads share nothing
 * but the compiled code, which searching leaves unchanged, and the locked cache.
 */
#include "core/regex/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/errors.h"

namespace Core {

// Owns the compiled pattern. Copying is deleted because two owners would free `code` twice;
// freeing a null `code` does nothing, which covers a pattern that failed to compile.
struct RegexCode {
  std::string pattern;
  RegexOptions options = RegexOptions::None;
  pcre2_code* code = nullptr;
  int groups = 1;
  RegexGroupNames names;

  RegexCode() = default;
  RegexCode(const RegexCode&) = delete;
  RegexCode& operator=(const RegexCode&) = delete;
  ~RegexCode() { pcre2_code_free(code); }
};

namespace {

// Has to equal Match::Unset, since Match::Group recognises an absent group by this value in the
// spans made here.
constexpr size_t Unset = static_cast<size_t>(-1);

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  int length = pcre2_get_error_message(code, buffer, sizeof buffer);
  return length > 0 ? std::string(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length))
                    : "error " + std::to_string(code);
}

// PCRE2 wants a subject pointer even for empty text.
PCRE2_SPTR Subject(std::string_view input) { return reinterpret_cast<PCRE2_SPTR>(input.data() ? input.data() : ""); }

class MatchData {
 public:
  explicit MatchData(const RegexCode& code) : data_(pcre2_match_data_create_from_pattern(code.code, nullptr)) {
    if (!data_) throw std::bad_alloc();
  }
  MatchData(const MatchData&) = delete;
  MatchData& operator=(const MatchData&) = delete;
  ~MatchData() { pcre2_match_data_free(data_); }

  pcre2_match_data* Get() const { return data_; }
  const PCRE2_SIZE* Ovector() const { return pcre2_get_ovector_pointer(data_); }

 private:
  pcre2_match_data* data_;
};

// Looks for the first match at or after `start`.
bool Find(const RegexCode& code, std::string_view input, size_t start, const MatchData& data) {
  // No flags and no match context: the library's default limits apply, and running into one comes
  // back as a negative code other than NOMATCH. The data block has room for all groups, so the
  // result is never 0, which would mean too few pairs.
  int result = pcre2_match(code.code, Subject(input), input.size(), start, 0, data.Get(), nullptr);
  if (result == PCRE2_ERROR_NOMATCH) return false;
  if (result < 0) throw InvalidOperationError("the regular expression failed: " + ErrorText(result));
  return true;
}

// The byte after the character that starts at `at` (one byte for one that is not valid UTF-8).
size_t NextCharacter(std::string_view input, size_t at) {
  // One past the end of the input makes the loop in ForEachMatch stop after an empty match at the
  // very end.
  if (at >= input.size()) return input.size() + 1;
  unsigned char lead = static_cast<unsigned char>(input[at]);
  size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
  size_t end = at + 1;
  while (end < at + length && end < input.size() && (static_cast<unsigned char>(input[end]) & 0xC0) == 0x80) ++end;
  return end - at == length ? end : at + 1;
}

// Calls `found(ovector)` for each match from left to right, at most `limit` times when `limit` is not negative.
template <class Found>
void ForEachMatch(const RegexCode& code, std::string_view input, int limit, Found&& found) {
  MatchData data(code);
  int count = 0;
  // `at` may equal the input's size, since an empty match can still lie there. `a*` on "baa"
  // yields an empty match at 0, "aa" from 1 to 3, and another empty one at 3.
  for (size_t at = 0; at <= input.size() && (limit < 0 || count < limit); ++count) {
    if (!Find(code, input, at, data)) break;
    const PCRE2_SIZE* ovector = data.Ovector();
    size_t start = ovector[0], end = std::max(ovector[0], ovector[1]);
    found(ovector);
    // Searching again from the end of an empty match could find the same one, so the search moves
    // on by a character.
    at = end > start ? end : NextCharacter(input, end);
  }
}

// Copies the offsets out of the match data, which the next search overwrites. The library also
// marks groups past the last one that took part as PCRE2_UNSET, so every pair can be read.
std::vector<std::pair<size_t, size_t>> Spans(const RegexCode& code, const PCRE2_SIZE* ovector) {
  std::vector<std::pair<size_t, size_t>> spans(static_cast<size_t>(code.groups));
  for (size_t group = 0; group < spans.size(); ++group) {
    size_t start = ovector[2 * group], end = ovector[2 * group + 1];
    spans[group] = start == PCRE2_UNSET ? std::pair(Unset, Unset) : std::pair(start, std::max(start, end));
  }
  return spans;
}

std::string_view GroupText(std::string_view input, const PCRE2_SIZE* ovector, int group) {
  size_t start = ovector[2 * group], end = ovector[2 * group + 1];
  if (start == PCRE2_UNSET || end < start) return {};
  return input.substr(start, end - start);
}

// One part of a replacement: literal text, or what a group, the surroundings or the input hold.
struct Piece {
  enum Kind { Text, Group, Before, After, Input } kind;
  std::string text;
  int group = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The group a reference names, or -1 when the pattern has no such group.
int ReferencedGroup(const Regex& regex, std::string_view reference) {
  if (reference.empty()) return -1;
  bool digits = true;
  for (char c : reference) digits = digits && IsDigit(c);
  if (!digits) return regex.GroupNumber(reference);
  // Nine digits at most fit an int, so std::stoi cannot overflow.
  if (reference.size() > 9) return -1;
  int number = std::stoi(std::string(reference));
  return number < regex.GroupCount() ? number : -1;
}

// Splits the replacement once, so that each match only walks the pieces. For "$2/$1" the result is
// group 2, the text "/" and group 1.
std::vector<Piece> ParseReplacement(const Regex& regex, std::string_view replacement) {
  std::vector<Piece> pieces;
  std::string literal;
  auto add = [&](Piece::Kind kind, int group = 0) {
    // The literal gathered so far goes first to keep the order; clear() then makes the moved-from
    // string definitely empty.
    if (!literal.empty()) pieces.push_back({Piece::Text, std::move(literal)});
    literal.clear();
    pieces.push_back({kind, {}, group});
  };
  for (size_t at = 0; at < replacement.size();) {
    char c = replacement[at];
    if (c != '$' || at + 1 == replacement.size()) {
      literal += c;
      ++at;
      continue;
    }
    char next = replacement[at + 1];
    size_t after = at + 2;
    switch (next) {
      case '$': literal += '$'; break;
      case '&': add(Piece::Group, 0); break;
      case '`': add(Piece::Before); break;
      case '\'': add(Piece::After); break;
      // The highest-numbered group, or the whole match when the pattern captures nothing.
      case '+': add(Piece::Group, regex.GroupCount() - 1); break;
      case '_': add(Piece::Input); break;
      case '{': {
        size_t close = replacement.find('}', at + 2);
        int group =
            close == std::string_view::npos ? -1 : ReferencedGroup(regex, replacement.substr(at + 2, close - at - 2));
        if (group < 0) {
          // Only the dollar sign is taken here; the brace and what follows it go through the loop
          // again.
          literal += '$';
          after = at + 1;
        } else {
          add(Piece::Group, group);
          after = close + 1;
        }
        break;
      }
      default:
        if (IsDigit(next)) {
          // The whole run of digits is one number: with two capture groups, `$12` is copied as it
          // stands rather than read as `$1` and a 2.
          size_t end = at + 1;
          while (end < replacement.size() && IsDigit(replacement[end])) ++end;
          int group = ReferencedGroup(regex, replacement.substr(at + 1, end - at - 1));
          if (group >= 0) {
            add(Piece::Group, group);
            after = end;
            break;
          }
        }
        literal += '$';
        after = at + 1;
    }
    at = after;
  }
  if (!literal.empty()) pieces.push_back({Piece::Text, std::move(literal)});
  return pieces;
}

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The pattern with each \uXXXX written as \x{XXXX}, which is how PCRE2 spells it, and for each byte of the result
// the offset in the original that it came from.
std::string WithBraceEscapes(std::string_view pattern, std::vector<size_t>& origins) {
  std::string out;
  auto copy = [&](size_t from, size_t length) {
    out.append(pattern.substr(from, length));
    for (size_t i = 0; i < length; ++i) origins.push_back(from + i);
  };
  for (size_t at = 0; at < pattern.size();) {
    if (pattern[at] != '\\' || at + 1 >= pattern.size()) {
      copy(at++, 1);
      continue;
    }
    char next = pattern[at + 1];
    if (next == 'Q') {
      // Quoted text up to \E stays as it is.
      size_t end = pattern.find("\\E", at + 2);
      end = end == std::string_view::npos ? pattern.size() : end + 2;
      copy(at, end - at);
      at = end;
    } else if (next == 'u' && at + 6 <= pattern.size() && IsHexDigit(pattern[at + 2]) && IsHexDigit(pattern[at + 3]) &&
               IsHexDigit(pattern[at + 4]) && IsHexDigit(pattern[at + 5])) {
      out += "\\x{";
      out.append(pattern.substr(at + 2, 4));
      out += '}';
      origins.insert(origins.end(), 8, at);
      at += 6;
    } else {
      copy(at, 2);
      at += 2;
    }
  }
  return out;
}

// The options belong to the key because the same pattern compiles differently under others.
struct CacheKey {
  std::string pattern;
  RegexOptions options;
  bool operator==(const CacheKey&) const = default;
};

struct CacheKeyHash {
  size_t operator()(const CacheKey& key) const {
    return std::hash<std::string>()(key.pattern) * 31 + static_cast<size_t>(key.options);
  }
};

}  // namespace

Regex::Regex(std::string_view pattern, RegexOptions options) {
  auto made = std::make_shared<RegexCode>();
  made->pattern = std::string(pattern);
  made->options = options;

  // Text is matched as UTF-8 with Unicode classes; PCRE2_MATCH_INVALID_UTF lets a search run over
  // malformed input instead of failing with an error.
  uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
  if (HasFlag(options, RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
  if (HasFlag(options, RegexOptions::Multiline)) flags |= PCRE2_MULTILINE;
  if (HasFlag(options, RegexOptions::Singleline)) flags |= PCRE2_DOTALL;
  if (HasFlag(options, RegexOptions::ExplicitCapture)) flags |= PCRE2_NO_AUTO_CAPTURE;
  if (HasFlag(options, RegexOptions::IgnorePatternWhitespace)) flags |= PCRE2_EXTENDED;

  pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
  if (!context) throw std::bad_alloc();
  pcre2_set_newline(context, PCRE2_NEWLINE_LF);
  std::vector<size_t> origins;
  std::string translated = WithBraceEscapes(pattern, origins);
  int error = 0;
  PCRE2_SIZE offset = 0;
  made->code = pcre2_compile(Subject(translated), translated.size(), flags, &error, &offset, context);
  pcre2_compile_context_free(context);
  if (!made->code) {
    // PCRE2 reports an offset in the translated pattern; `origins` turns it into one in the
    // caller's. An offset at the end has no entry and becomes the pattern's size.
    offset = offset < origins.size() ? origins[offset] : pattern.size();
    throw ArgumentError("the regular expression '" + made->pattern + "' is malformed at " + std::to_string(offset) +
                            ": " + ErrorText(error),
                        "pattern");
  }
  // Without JIT support the interpreter runs the same patterns, only slower.
  pcre2_jit_compile(made->code, PCRE2_JIT_COMPLETE);

  uint32_t captures = 0, nameCount = 0, entrySize = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(made->code, PCRE2_INFO_CAPTURECOUNT, &captures);
  pcre2_pattern_info(made->code, PCRE2_INFO_NAMECOUNT, &nameCount);
  pcre2_pattern_info(made->code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
  pcre2_pattern_info(made->code, PCRE2_INFO_NAMETABLE, &table);
  made->groups = static_cast<int>(captures) + 1;
  for (uint32_t i = 0; i < nameCount; ++i) {
    PCRE2_SPTR entry = table + i * entrySize;
    // Each table entry holds the group number in two bytes, high byte first, then the name ending
    // in a zero: bytes 0 and 3 mean group 3.
    int number = (entry[0] << 8) | entry[1];
    made->names.emplace_back(reinterpret_cast<const char*>(entry + 2), number);
  }
  // The library's table is sorted by name, while RegexGroupNames promises the order of the
  // pattern.
  std::sort(made->names.begin(), made->names.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  code_ = std::move(made);
}

Regex Regex::Cached(std::string_view pattern, RegexOptions options) {
  struct Cache {
    std::mutex mutex;
    std::unordered_map<CacheKey, Regex, CacheKeyHash> entries;
  };
  static Cache cache;
  CacheKey key{std::string(pattern), options};
  {
    std::lock_guard lock(cache.mutex);
    if (auto found = cache.entries.find(key); found != cache.entries.end()) return found->second;
  }
  // Compiled outside the lock; two threads that race compile twice and keep one.
  Regex compiled(pattern, options);
  std::lock_guard lock(cache.mutex);
  // A program that builds patterns from data could grow the cache without end; starting over bounds it.
  if (cache.entries.size() >= 512) cache.entries.clear();
  // When another thread stored the same key meanwhile, try_emplace keeps that entry and `compiled`
  // is dropped. Regexes already handed out hold their own share of the code, so clearing the cache
  // does not affect them.
  return cache.entries.try_emplace(std::move(key), compiled).first->second;
}

const std::string& Regex::Pattern() const { return code_->pattern; }

RegexOptions Regex::Options() const { return code_->options; }

int Regex::GroupCount() const { return code_->groups; }

int Regex::GroupNumber(std::string_view name) const {
  for (const auto& [entry, number] : code_->names) {
    if (entry == name) return number;
  }
  return -1;
}

bool Regex::IsMatch(std::string_view input) const {
  MatchData data(*code_);
  return Find(*code_, input, 0, data);
}

Match Regex::Match(std::string_view input, size_t start) const {
  // A start equal to the size is accepted, as an empty match may lie there.
  if (start > input.size()) throw ArgumentOutOfRangeError("the start lies past the end of the input", "start");
  MatchData data(*code_);
  if (!Find(*code_, input, start, data)) return {};
  // The input is copied only after a hit. The names pointer shares ownership of the whole
  // RegexCode while pointing at its `names`, so the names outlive the Regex.
  return Core::Match(std::make_shared<const std::string>(input),
                     std::shared_ptr<const RegexGroupNames>(code_, &code_->names), Spans(*code_, data.Ovector()));
}

std::vector<Match> Regex::Matches(std::string_view input) const {
  std::vector<Core::Match> matches;
  auto shared = std::make_shared<const std::string>(input);
  std::shared_ptr<const RegexGroupNames> names(code_, &code_->names);
  ForEachMatch(*code_, *shared, -1, [&](const PCRE2_SIZE* ovector) {
    matches.push_back(Core::Match(shared, names, Spans(*code_, ovector)));
  });
  return matches;
}

// Copies the text before each match, then the pieces, and finally the rest after the last match. A
// count of 0 looks for no match and returns the input as it is.
std::string Regex::Replace(std::string_view input, std::string_view replacement, int count) const {
  std::vector<Piece> pieces = ParseReplacement(*this, replacement);
  std::string out;
  size_t last = 0;
  ForEachMatch(*code_, input, count, [&](const PCRE2_SIZE* ovector) {
    size_t start = ovector[0], end = std::max(ovector[0], ovector[1]);
    out.append(input.substr(last, start - last));
    for (const Piece& piece : pieces) {
      switch (piece.kind) {
        case Piece::Text: out += piece.text; break;
        case Piece::Group: out.append(GroupText(input, ovector, piece.group)); break;
        case Piece::Before: out.append(input.substr(0, start)); break;
        case Piece::After: out.append(input.substr(end)); break;
        case Piece::Input: out.append(input); break;
      }
    }
    last = end;
  });
  out.append(input.substr(last));
  return out;
}

std::string Regex::Replace(std::string_view input, const Evaluator& evaluator, int count) const {
  auto shared = std::make_shared<const std::string>(input);
  std::shared_ptr<const RegexGroupNames> names(code_, &code_->names);
  std::string out;
  size_t last = 0;
  ForEachMatch(*code_, *shared, count, [&](const PCRE2_SIZE* ovector) {
    // The evaluator gets a full Match, which it may copy and keep, as the copy shares ownership of
    // the input text.
    Core::Match match(shared, names, Spans(*code_, ovector));
    out.append(input.substr(last, match.Index() - last));
    out += evaluator(match);
    last = match.Index() + match.Length();
  });
  out.append(input.substr(last));
  return out;
}

std::vector<std::string> Regex::Split(std::string_view input, int count) const {
  if (count < 0) throw ArgumentOutOfRangeError("the count of pieces is negative", "count");
  std::vector<std::string> pieces;
  size_t last = 0;
  // `count` pieces need one cut fewer, and 0 means no limit. With `(\d)` on "a1b2c" and a count of
  // 2, the one match gives "a", "1" and the rest "b2c"; group texts are not counted.
  ForEachMatch(*code_, input, count > 0 ? count - 1 : -1, [&](const PCRE2_SIZE* ovector) {
    pieces.emplace_back(input.substr(last, ovector[0] - last));
    for (int group = 1; group < code_->groups; ++group) {
      // A group that matched empty text still adds an empty piece; only one that took no part is
      // left out.
      if (ovector[2 * group] != PCRE2_UNSET) pieces.emplace_back(GroupText(input, ovector, group));
    }
    last = std::max(ovector[0], ovector[1]);
  });
  pieces.emplace_back(input.substr(last));
  return pieces;
}

std::string Regex::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\':
      case '*':
      case '+':
      case '?':
      case '|':
      case '{':
      case '[':
      case '(':
      case ')':
      case '^':
      case '$':
      case '.':
      // "#" and the blank matter only under IgnorePatternWhitespace, but this function does not
      // know which options the pattern will be compiled with.
      case '#':
      case ' ':
        out += '\\';
        out += c;
        break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\f': out += "\\f"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace Core
