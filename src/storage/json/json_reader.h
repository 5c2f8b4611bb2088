#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/any.h"
#include "storage/json/json_lexer.h"
#include "storage/json/json_token.h"

namespace Zyn::Data::Json {

/// A streaming reader of one JSON value, token by token.
///
/// The value must be an object or an array (any other first token raises JsonException "Invalid token"). Numbers
/// are typed by their text: one with ".", "e" or "E" is a Float when it parses as a float within the float range,
/// else a Double; any other is an Int if it fits 32 bits, else a Long, else a ULong, else a Double; a number beyond
/// the double range reads as the Int 0. `NumberText` keeps the digits as written, for targets that parse them again.
///
/// Once the value is complete, the reader scans exactly one more symbol, so that a stray character right after the
/// value raises "Invalid character"; everything after that symbol is never looked at. Nesting deeper than
/// `MaxNestingDepth` raises JsonException before the deeper level is returned, so readers that recurse per level stay
/// within that bound. Empty text (or text of blanks and comments) has no token at all.
class JsonReader {
 public:
  static constexpr int MaxNestingDepth = 512;

  /// Reads `text`, which must outlive the reader.
  explicit JsonReader(std::string_view text);
  explicit JsonReader(const char* text) : JsonReader(std::string_view(text)) {}
  /// Reads a text that the reader keeps.
  explicit JsonReader(std::string&& text);
  /// Reads the rest of `input` at once; the stream stays open.
  explicit JsonReader(std::istream& input);
  JsonReader(const JsonReader&) = delete;
  JsonReader& operator=(const JsonReader&) = delete;

  /// Advances to the next token; false (token None) once the value is complete or when there is none.
  bool Read();
  /// After a token that starts an object or array, reads up to and including its end; after any other, nothing.
  void Skip();

  JsonToken Token() const { return token_; }
  /// How many objects and arrays enclose the current position (the current start token's own one included).
  int Depth() const { return int(stack_.size()); }
  /// Whether the text had no value at all.
  bool EndOfInput() const { return endOfInput_; }
  /// Whether the value is complete.
  bool EndOfJson() const { return expect_ == Expect::Done; }

  bool BoolValue() const { return number_.boolean; }
  int32_t IntValue() const { return number_.int32; }
  int64_t LongValue() const { return number_.int64; }
  uint64_t ULongValue() const { return number_.uint64; }
  float FloatValue() const { return number_.single; }
  double DoubleValue() const { return number_.real; }
  /// The text of a String token or the name of a PropertyName token.
  const std::string& StringValue() const { return string_; }
  std::string& StringValue() { return string_; }
  /// The digits of a number token as written.
  std::string_view NumberText() const { return numberText_; }
  /// The value of a scalar token: bool, int32_t, int64_t, uint64_t, float, double or std::string; empty for others.
  Core::Any Value() const;

  /// What the mapper does with a member that its target does not have: skip it (true) or raise JsonException.
  bool SkipNonMembers = true;
  bool AllowComments = true;
  bool AllowSingleQuotedStrings = true;

 private:
  enum class Expect : uint8_t {
    TopValue,
    FirstMemberOrEnd,
    Member,
    Colon,
    MemberValue,
    CommaOrObjectEnd,
    FirstElementOrEnd,
    Element,
    CommaOrArrayEnd,
    Done,
  };

  Detail::Symbol NextSymbol();
  bool Open(bool object);
  bool Close(JsonToken token);
  bool Scalar(Detail::Symbol symbol);
  void TypeNumber();
  Expect AfterValue() const;
  [[noreturn]] void Unexpected(Detail::Symbol symbol) const;

  std::string owned_;
  Detail::JsonLexer lexer_;
  std::vector<bool> stack_;  // true for an object
  Expect expect_ = Expect::TopValue;
  JsonToken token_ = JsonToken::None;
  bool endOfInput_ = false;
  union {
    bool boolean;
    int32_t int32;
    int64_t int64;
    uint64_t uint64;
    float single;
    double real;
  } number_{};
  std::string string_;
  std::string_view numberText_;
};

}  // namespace Zyn::Data::Json
