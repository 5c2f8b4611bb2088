#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zyn::Data::Json::Detail {

enum class Symbol : uint8_t {
  End,
  ObjectStart,
  ObjectEnd,
  ArrayStart,
  ArrayEnd,
  Colon,
  Comma,
  String,
  Number,
  True,
  False,
  Null,
};

/// Splits JSON text into symbols. Blanks are space, tab, line feed and carriage return; comments (/* */ and // to the
/// end of the line) count as blanks and strings may be in single quotes, unless turned off. A character that cannot
/// go where it stands raises JsonException "Invalid character"; text that ends inside a symbol raises "Input doesn't
/// evaluate to proper JSON text". The text must outlive the lexer.
class JsonLexer {
 public:
  explicit JsonLexer(std::string_view text) : text_(text) {}

  Symbol Next();
  /// The decoded text of the last string.
  const std::string& StringValue() const { return string_; }
  std::string& StringValue() { return string_; }
  /// Whether the last number had a fraction or an exponent.
  bool Fraction() const { return fraction_; }
  /// The source text of the last symbol, as written (a number's digits).
  std::string_view Text() const { return text_.substr(start_, at_ - start_); }
  /// Whether only blanks and comments are left. Scans them.
  bool AtEnd();

  bool allowComments = true;
  bool allowSingleQuotes = true;

 private:
  void SkipBlanks();
  void LexString(char quote);
  void LexNumber();
  void LexWord(std::string_view word);
  char32_t HexUnit();
  [[noreturn]] void InvalidAt(size_t at) const;
  [[noreturn]] static void Truncated();

  std::string_view text_;
  size_t at_ = 0;
  size_t start_ = 0;
  std::string string_;
  bool fraction_ = false;
};

}  // namespace Zyn::Data::Json::Detail
