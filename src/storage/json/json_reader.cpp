/*
 * Turns JSON text into tokens with a state machine: `expect_` names what may come next, `stack_`
 * records whether an open container is an object, and Read pulls symbols from the lexer until one
 * makes a token. Open and Close push and pop that stack, and Scalar handles the values inside
 * containers. A symbol that doesn't fit the state raises JsonException. The getters describe the
 * latest token, so a caller takes what it needs before the next Read.
 */
#include "storage/json/json_reader.h"

#include <charconv>
#include <istream>
#include <iterator>
#include <system_error>

#include "core/text/composite_format.h"
#include "storage/json/json_exception.h"

namespace Zyn::Data::Json {

using Detail::Symbol;

JsonReader::JsonReader(std::string_view text) : lexer_(text) {}

// `owned_` is declared before `lexer_`, so the text is in place when the lexer is built on it;
// swapping the two members would hand the lexer an unbuilt string.
JsonReader::JsonReader(std::string&& text) : owned_(std::move(text)), lexer_(owned_) {}

JsonReader::JsonReader(std::istream& input)
    : owned_(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()), lexer_(owned_) {}

// Copies the public switches to the lexer before the symbol is scanned, so a caller may change
// them between two reads.
Symbol JsonReader::NextSymbol() {
  lexer_.allowComments = AllowComments;
  lexer_.allowSingleQuotes = AllowSingleQuotedStrings;
  return lexer_.Next();
}

void JsonReader::Unexpected(Symbol symbol) const {
  if (symbol == Symbol::End) throw JsonException("Input doesn't evaluate to proper JSON text");
  std::string_view text = lexer_.Text();
  if (symbol == Symbol::String) text = text.substr(0, 40);  // enough to find it again
  throw JsonException(Core::Format("Invalid token '{0}' in input string", text));
}

// Needs an open container, since `back()` of an empty stack is undefined; Close tests for that
// first.
JsonReader::Expect JsonReader::AfterValue() const {
  return stack_.back() ? Expect::CommaOrObjectEnd : Expect::CommaOrArrayEnd;
}

bool JsonReader::Open(bool object) {
  // Tested before the push, so 512 open levels pass and the 513th raises.
  if (stack_.size() >= size_t(MaxNestingDepth)) {
    throw JsonException("Input nests deeper than " + std::to_string(MaxNestingDepth) + " levels");
  }
  stack_.push_back(object);
  token_ = object ? JsonToken::ObjectStart : JsonToken::ArrayStart;
  expect_ = object ? Expect::FirstMemberOrEnd : Expect::FirstElementOrEnd;
  return true;
}

bool JsonReader::Close(JsonToken token) {
  stack_.pop_back();
  token_ = token;
  if (!stack_.empty()) {
    expect_ = AfterValue();
    return true;
  }
  // Set before the look-ahead, so the reader already counts as complete if that symbol raises.
  expect_ = Expect::Done;
  NextSymbol();  // the one symbol of look-ahead
  return true;
}

// Tries the narrowest type first and moves on when from_chars reports an error. 2147483648 misses
// int32 and becomes a Long; -9223372036854775809 misses int64, is refused as uint64 for its minus
// sign, and becomes a Double. 1e39 exceeds the float range and becomes a Double too.
void JsonReader::TypeNumber() {
  numberText_ = lexer_.Text();
  const char* first = numberText_.data();
  const char* last = first + numberText_.size();
  const bool fraction = lexer_.Fraction();
  if (!fraction) {
    if (auto [end, error] = std::from_chars(first, last, number_.int32); error == std::errc()) {
      token_ = JsonToken::Int;
      return;
    }
    if (auto [end, error] = std::from_chars(first, last, number_.int64); error == std::errc()) {
      token_ = JsonToken::Long;
      return;
    }
    if (auto [end, error] = std::from_chars(first, last, number_.uint64); error == std::errc()) {
      token_ = JsonToken::ULong;
      return;
    }
  } else if (auto [end, error] = std::from_chars(first, last, number_.single); error == std::errc()) {
    token_ = JsonToken::Float;
    return;
  }
  if (auto [end, error] = std::from_chars(first, last, number_.real); error == std::errc()) {
    token_ = JsonToken::Double;
    return;
  }
  // Reached when a double can't hold the number either, as with 1e400.
  token_ = JsonToken::Int;
  number_.int32 = 0;
}

bool JsonReader::Scalar(Symbol symbol) {
  switch (symbol) {
    // Open sets `expect_` for the inside of the new container, so these two cases return before
    // AfterValue could overwrite it.
    case Symbol::ObjectStart: return Open(true);
    case Symbol::ArrayStart: return Open(false);
    case Symbol::String:
      token_ = JsonToken::String;
      string_.swap(lexer_.StringValue());  // the lexer empties it before the next string
      break;
    case Symbol::Number: TypeNumber(); break;
    case Symbol::True:
    case Symbol::False:
      token_ = JsonToken::Boolean;
      number_.boolean = symbol == Symbol::True;
      break;
    case Symbol::Null: token_ = JsonToken::Null; break;
    // A closing bracket after a comma lands here, which is how [1,] is refused.
    default: Unexpected(symbol);
  }
  expect_ = AfterValue();
  return true;
}

// Loops because colons and commas advance the state without being tokens: {"a":1} gives
// ObjectStart, PropertyName, Int, ObjectEnd, and then false.
bool JsonReader::Read() {
  for (;;) {
    if (expect_ == Expect::Done) {
      token_ = JsonToken::None;
      return false;
    }
    const Symbol symbol = NextSymbol();
    switch (expect_) {
      case Expect::TopValue:
        if (symbol == Symbol::End) {
          // The end of the text is no error in this state alone. EndOfJson becomes true as well,
          // so this flag is what tells empty text from a finished value.
          endOfInput_ = true;
          expect_ = Expect::Done;
          continue;
        }
        if (symbol != Symbol::ObjectStart && symbol != Symbol::ArrayStart) Unexpected(symbol);
        return Open(symbol == Symbol::ObjectStart);
      case Expect::FirstMemberOrEnd:
        if (symbol == Symbol::ObjectEnd) return Close(JsonToken::ObjectEnd);
        [[fallthrough]];
      // After a comma a name is required, so {"a":1,} raises at the brace.
      case Expect::Member:
        if (symbol != Symbol::String) Unexpected(symbol);
        token_ = JsonToken::PropertyName;
        string_.swap(lexer_.StringValue());
        expect_ = Expect::Colon;
        return true;
      case Expect::Colon:
        if (symbol != Symbol::Colon) Unexpected(symbol);
        expect_ = Expect::MemberValue;
        continue;
      case Expect::FirstElementOrEnd:
        if (symbol == Symbol::ArrayEnd) return Close(JsonToken::ArrayEnd);
        [[fallthrough]];
      case Expect::MemberValue:
      case Expect::Element: return Scalar(symbol);
      case Expect::CommaOrObjectEnd:
        if (symbol == Symbol::ObjectEnd) return Close(JsonToken::ObjectEnd);
        if (symbol != Symbol::Comma) Unexpected(symbol);
        expect_ = Expect::Member;
        continue;
      case Expect::CommaOrArrayEnd:
        if (symbol == Symbol::ArrayEnd) return Close(JsonToken::ArrayEnd);
        if (symbol != Symbol::Comma) Unexpected(symbol);
        expect_ = Expect::Element;
        continue;
      case Expect::Done: break;
    }
  }
}

void JsonReader::Skip() {
  if (token_ != JsonToken::ObjectStart && token_ != JsonToken::ArrayStart) return;
  // The start token's own level is already on the stack, so its end has been read once the size
  // drops to one less. For [[1],2] the size goes 1, 2, 1, 0, and the loop stops with the outer
  // ArrayEnd as the token.
  const size_t outer = stack_.size() - 1;
  while (stack_.size() > outer && Read()) {
  }
}

// `token_` selects the union member that was written last. A PropertyName gives an empty Any,
// although its text is in `string_`.
Core::Any JsonReader::Value() const {
  switch (token_) {
    case JsonToken::Int: return number_.int32;
    case JsonToken::Long: return number_.int64;
    case JsonToken::ULong: return number_.uint64;
    case JsonToken::Float: return number_.single;
    case JsonToken::Double: return number_.real;
    case JsonToken::String: return string_;
    case JsonToken::Boolean: return number_.boolean;
    default: return {};
  }
}

}  // namespace Zyn::Data::Json
