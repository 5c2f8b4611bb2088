/*
 * Cuts JSON text into symbols, one per call, by moving a single read position forward. Next steps
 * over blanks, notes where the symbol starts and picks a scanner by the first character; each
 * scanner leaves the position just past what it accepted. The decoded string and the fraction flag
 * are shared fields that the next string or number overwrites, so a caller takes them before
 * asking for another symbol. Bad input leaves through one of two exceptions.
 */
#include "storage/json/json_lexer.h"

#include "core/text/composite_format.h"
#include "core/text/utf.h"
#include "storage/json/json_exception.h"

namespace Zyn::Data::Json::Detail {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Needs `at` inside the text, since it reads that byte first. For the bytes C3 A9 the lead is at
// least 0xC0 and A9 is a continuation byte, so both go into the message.
void JsonLexer::InvalidAt(size_t at) const {
  // The whole character, not one byte of it, so that the message stays readable text.
  size_t length = 1;
  const auto lead = static_cast<unsigned char>(text_[at]);
  if (lead >= 0xC0) {
    while (at + length < text_.size() && length < 4 && (static_cast<unsigned char>(text_[at + length]) & 0xC0) == 0x80)
      ++length;
  }
  throw JsonException(Core::Format("Invalid character '{0}' in input string", text_.substr(at, length)));
}

void JsonLexer::Truncated() { throw JsonException("Input doesn't evaluate to proper JSON text"); }

void JsonLexer::SkipBlanks() {
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      ++at_;
    } else if (c == '/' && allowComments) {
      if (at_ + 1 >= text_.size()) Truncated();
      if (text_[at_ + 1] == '/') {
        const size_t end = text_.find('\n', at_ + 2);
        // A line comment may also be the last thing in the text, without a line feed.
        at_ = end == std::string_view::npos ? text_.size() : end + 1;
      } else if (text_[at_ + 1] == '*') {
        const size_t end = text_.find("*/", at_ + 2);
        if (end == std::string_view::npos) Truncated();
        at_ = end + 2;
      } else {
        InvalidAt(at_ + 1);
      }
    } else {
      return;
    }
  }
}

bool JsonLexer::AtEnd() {
  SkipBlanks();
  return at_ >= text_.size();
}

Symbol JsonLexer::Next() {
  // Compact text has no blanks between symbols: look before going to skip any.
  if (at_ < text_.size() && (static_cast<unsigned char>(text_[at_]) <= ' ' || text_[at_] == '/')) SkipBlanks();
  // Taken after the blanks are skipped, so that Text() begins with the symbol itself.
  start_ = at_;
  if (at_ >= text_.size()) return Symbol::End;
  const char c = text_[at_];
  switch (c) {
    case '{': ++at_; return Symbol::ObjectStart;
    case '}': ++at_; return Symbol::ObjectEnd;
    case '[': ++at_; return Symbol::ArrayStart;
    case ']': ++at_; return Symbol::ArrayEnd;
    case ':': ++at_; return Symbol::Colon;
    case ',': ++at_; return Symbol::Comma;
    case '"': LexString('"'); return Symbol::String;
    case 't': LexWord("true"); return Symbol::True;
    case 'f': LexWord("false"); return Symbol::False;
    case 'n': LexWord("null"); return Symbol::Null;
    default: break;
  }
  if (c == '\'' && allowSingleQuotes) {
    LexString('\'');
    return Symbol::String;
  }
  if (c == '-' || IsDigit(c)) {
    LexNumber();
    return Symbol::Number;
  }
  InvalidAt(at_);
}

// Checks nothing behind the word: in "nullx" the x is met only by the following call of Next.
void JsonLexer::LexWord(std::string_view word) {
  for (char expected : word) {
    if (at_ >= text_.size()) Truncated();
    if (text_[at_] != expected) InvalidAt(at_);
    ++at_;
  }
}

// Finds only where the number ends and whether it has a fraction or exponent; no value is
// computed. "-12.5e+3" is one symbol with the flag set, "-12" one without.
void JsonLexer::LexNumber() {
  auto digits = [this] {
    if (at_ >= text_.size()) Truncated();
    if (!IsDigit(text_[at_])) InvalidAt(at_);
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
  };
  fraction_ = false;
  if (text_[at_] == '-') ++at_;
  if (at_ < text_.size() && text_[at_] == '0') {
    ++at_;
    if (at_ < text_.size() && IsDigit(text_[at_])) InvalidAt(at_);  // no leading zeros
  } else {
    digits();
  }
  if (at_ < text_.size() && text_[at_] == '.') {
    ++at_;
    fraction_ = true;
    digits();
  }
  if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
    ++at_;
    fraction_ = true;
    if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
    digits();
  }
}

// Reads exactly four digits and ends behind the last: "00e9" gives 14 * 16 + 9 = 233.
char32_t JsonLexer::HexUnit() {
  char32_t unit = 0;
  for (int i = 0; i < 4; ++i, ++at_) {
    if (at_ >= text_.size()) Truncated();
    const int value = HexValue(text_[at_]);
    if (value < 0) InvalidAt(at_);
    unit = unit * 16 + char32_t(value);
  }
  return unit;
}

void JsonLexer::LexString(char quote) {
  string_.clear();
  ++at_;
  for (;;) {
    size_t run = at_;
    while (run < text_.size() && text_[run] != quote && text_[run] != '\\') ++run;
    string_.append(text_.data() + at_, run - at_);
    at_ = run;
    if (at_ >= text_.size()) Truncated();
    if (text_[at_] == quote) {
      ++at_;
      return;
    }
    if (++at_ >= text_.size()) Truncated();
    const char escaped = text_[at_++];
    switch (escaped) {
      case '"':
      case '\'':
      case '/':
      case '\\': string_ += escaped; break;
      case 'b': string_ += '\b'; break;
      case 'f': string_ += '\f'; break;
      case 'n': string_ += '\n'; break;
      case 'r': string_ += '\r'; break;
      case 't': string_ += '\t'; break;
      case 'u': {
        char32_t point = HexUnit();
        // A high surrogate joins the low one that follows it; a lone half stands for U+FFFD.
        if (point >= 0xD800 && point <= 0xDBFF && text_.substr(at_, 2) == "\\u") {
          // Remembered because the second escape may not be a low half; it is then decoded by
          // itself in the next round.
          const size_t back = at_;
          at_ += 2;
          const char32_t low = HexUnit();
          if (low >= 0xDC00 && low <= 0xDFFF) {
            // For D83D and DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
          } else {
            at_ = back;
          }
        }
        Core::AppendUtf8(string_, point);
        break;
      }
      // The position has already passed the escaped character, hence the step back.
      default: InvalidAt(at_ - 1);
    }
  }
}

}  // namespace Zyn::Data::Json::Detail
