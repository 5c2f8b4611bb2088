/*
 * Checks JsonReader on its own, token by token. Several tests flatten a text into a list of short
 * strings with Tokens and compare that; others drive Read by hand to look at depth, end states and
 * skipping. Read returns false once the first value is complete or the input is empty, and broken
 * text shows up as a JsonException thrown on the way.
 */
#include "storage/json/json_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "storage/json/json_exception.h"

namespace Zyn::Data::Json {
namespace {

// The tokens of a text, with the text of each scalar: "{", "name:a", "int:1", "]" ...
std::vector<std::string> Tokens(std::string_view text) {
  JsonReader reader(text);
  std::vector<std::string> tokens;
  while (reader.Read()) {
    switch (reader.Token()) {
      case JsonToken::ObjectStart: tokens.push_back("{"); break;
      case JsonToken::ObjectEnd: tokens.push_back("}"); break;
      case JsonToken::ArrayStart: tokens.push_back("["); break;
      case JsonToken::ArrayEnd: tokens.push_back("]"); break;
      case JsonToken::PropertyName: tokens.push_back("name:" + reader.StringValue()); break;
      case JsonToken::String: tokens.push_back("string:" + reader.StringValue()); break;
      case JsonToken::Int: tokens.push_back("int:" + std::to_string(reader.IntValue())); break;
      case JsonToken::Long: tokens.push_back("long:" + std::to_string(reader.LongValue())); break;
      case JsonToken::ULong: tokens.push_back("ulong:" + std::to_string(reader.ULongValue())); break;
      // Uses the digits from the text, not the parsed value, so the expected strings don't depend
      // on how a float is formatted.
      case JsonToken::Float: tokens.push_back("float:" + std::string(reader.NumberText())); break;
      case JsonToken::Double: tokens.push_back("double:" + std::string(reader.NumberText())); break;
      case JsonToken::Boolean: tokens.push_back(reader.BoolValue() ? "true" : "false"); break;
      case JsonToken::Null: tokens.push_back("null"); break;
      case JsonToken::None: tokens.push_back("none"); break;
    }
  }
  return tokens;
}

TEST(JsonReader, ReadsTokensCommentsAndSingleQuotes) {
  // The line comment ends at the newline, so 'b' after it is read again. Names and strings may
  // stand in single quotes.
  EXPECT_EQ(Tokens(" /* lead */ {\"a\" : [1, -2.5, true, null], // to the end\n 'b':'it\\'s', \"c\":{}}"),
            (std::vector<std::string>{"{", "name:a", "[", "int:1", "float:-2.5", "true", "null", "]", "name:b",
                                      "string:it's", "name:c", "{", "}", "}"}));
  EXPECT_EQ(Tokens(R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4E2D", "\ud83d\ude00", "\ud800x", "raw	tab"])"),
            (std::vector<std::string>{"[", "string:\"\\/\b\f\n\r\t", "string:\xC3\xA9\xE4\xB8\xAD",
                                      "string:\xF0\x9F\x98\x80", "string:\xEF\xBF\xBDx", "string:raw\ttab", "]"}));
  std::istringstream stream("[1]");
  JsonReader fromStream(stream);
  EXPECT_TRUE(fromStream.Read());
  EXPECT_EQ(fromStream.Token(), JsonToken::ArrayStart);
}

TEST(JsonReader, TypesNumbersByTheirText) {
  struct Case {
    const char* number;
    const char* token;
  };
  // A whole number takes the first type that holds it, in the order int, long, ulong, double:
  // 2147483647 is still an int, while -2147483649 is one below the int range and becomes a long. A
  // number with a point or an exponent is a float while it lies in the float range.
  const Case cases[] = {
      {"0", "int:0"},
      {"-0", "int:0"},
      {"2147483647", "int:2147483647"},
      {"-2147483649", "long:-2147483649"},
      {"9223372036854775808", "ulong:9223372036854775808"},
      {"18446744073709551616", "double:18446744073709551616"},  // beyond 64 bits: a double, not 0
      {"0.1", "float:0.1"},
      {"1E5", "float:1E5"},
      {"1e39", "double:1e39"},  // beyond the float range
      {"1e-50", "double:1e-50"},
      {"1e400", "int:0"},  // beyond every type
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tokens("[" + std::string(c.number) + "]"), (std::vector<std::string>{"[", c.token, "]"})) << c.number;
  }
}

TEST(JsonReader, RaisesJsonExceptionForTruncatedAndGarbledText) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Three messages separate the failures: text that stops too early, a character that can't begin
  // or continue a symbol, and a valid symbol in the wrong place. A character of several bytes is
  // reported whole, not by its first byte.
  const Case cases[] = {
      {"{\"a\":", "Input doesn't evaluate to proper JSON text"},
      {"[1,", "Input doesn't evaluate to proper JSON text"},
      {"[\"abc", "Input doesn't evaluate to proper JSON text"},
      {"[tru", "Input doesn't evaluate to proper JSON text"},
      {"[1.", "Input doesn't evaluate to proper JSON text"},
      {"[\"\\u12", "Input doesn't evaluate to proper JSON text"},
      {"[1 /* open", "Input doesn't evaluate to proper JSON text"},
      {"[trux]", "Invalid character 'x' in input string"},
      {"[01]", "Invalid character '1' in input string"},
      {"[+1]", "Invalid character '+' in input string"},
      {"[1x]", "Invalid character 'x' in input string"},
      {"[\"\\q\"]", "Invalid character 'q' in input string"},
      {"[\"\\u12G4\"]", "Invalid character 'G' in input string"},
      {"[\xC3\xA9]", "Invalid character '\xC3\xA9' in input string"},
      {"[1]x", "Invalid character 'x' in input string"},  // the one symbol of look-ahead
      {"12", "Invalid token '12' in input string"},       // the top value must be an object or array
      {"\"s\"", "Invalid token '\"s\"' in input string"},
      {"]", "Invalid token ']' in input string"},
      {"{\"a\" 1}", "Invalid token '1' in input string"},
      {"{1:2}", "Invalid token '1' in input string"},
      {"[1,]", "Invalid token ']' in input string"},
      {"[1 2]", "Invalid token '2' in input string"},
      {"{\"a\":1,}", "Invalid token '}' in input string"},
      {"[}", "Invalid token '}' in input string"},
  };
  for (const Case& c : cases) {
    try {
      Tokens(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const JsonException& error) {
      EXPECT_STREQ(error.what(), c.message) << c.text;
    }
  }
}

TEST(JsonReader, ReadsOnlyTheFirstValueAndLooksOneSymbolAhead) {
  // The bracket after the first value is looked at but not reported, so neither a second list nor
  // a stray ] matters. In the table above, [1]x fails because x begins no symbol.
  EXPECT_EQ(Tokens("[1] [2]"), (std::vector<std::string>{"[", "int:1", "]"}));
  EXPECT_EQ(Tokens("{} ]"), (std::vector<std::string>{"{", "}"}));
  for (const char* empty : {"", "  \n", "/* only */ // comments"}) {
    JsonReader reader(empty);
    EXPECT_FALSE(reader.Read());
    EXPECT_TRUE(reader.EndOfInput());
    EXPECT_EQ(reader.Token(), JsonToken::None);
  }
  JsonReader reader("[1]");
  while (reader.Read()) {
  }
  // One complete value has been read, so EndOfJson is set; EndOfInput is what the empty texts
  // above report.
  EXPECT_TRUE(reader.EndOfJson());
  EXPECT_FALSE(reader.EndOfInput());
}

TEST(JsonReader, LimitsNestingBeforeGoingDeeper) {
  const std::string deepest(JsonReader::MaxNestingDepth, '[');
  JsonReader reader(deepest + std::string(JsonReader::MaxNestingDepth, ']'));
  int tokens = 0;
  while (reader.Read()) ++tokens;
  // Each of the 512 opening and 512 closing brackets is one token, 1024 in all.
  EXPECT_EQ(tokens, 2 * JsonReader::MaxNestingDepth);

  for (size_t depth : {size_t(JsonReader::MaxNestingDepth) + 1, size_t(100000)}) {
    JsonReader deeper(std::string(depth, '['));
    try {
      while (deeper.Read()) {
      }
      ADD_FAILURE() << "no error at depth " << depth;
    } catch (const JsonException& error) {
      EXPECT_STREQ(error.what(), "Input nests deeper than 512 levels");
      // The refused bracket isn't counted: the depth stays at the limit.
      EXPECT_EQ(deeper.Depth(), JsonReader::MaxNestingDepth);
    }
  }
}

TEST(JsonReader, SkipsAWholeValue) {
  JsonReader reader(R"({"skip":{"a":[1,{"b":[]}],"c":2},"keep":3})");
  reader.Read();  // {
  reader.Read();  // skip
  reader.Read();  // {
  // Called on the opening brace of the inner object, Skip runs to the matching end and stays on
  // that token. Depth 1 is the outer object, and the next Read gives the name keep.
  reader.Skip();
  EXPECT_EQ(reader.Token(), JsonToken::ObjectEnd);
  EXPECT_EQ(reader.Depth(), 1);
  reader.Read();
  EXPECT_EQ(reader.StringValue(), "keep");
}

}  // namespace
}  // namespace Zyn::Data::Json
