#include "storage/json/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "storage/json/json_exception.h"

namespace Zyn::Data::Json {
namespace {

// The text of one value, written as the only element of an array.
std::string Element(const std::function<void(JsonWriter&)>& write) {
  JsonWriter writer;
  writer.WriteArrayStart();
  write(writer);
  writer.WriteArrayEnd();
  const std::string& text = writer.Text();
  return text.substr(1, text.size() - 2);
}

TEST(JsonWriter, NumberText) {
  struct Case {
    std::function<void(JsonWriter&)> write;
    const char* text;
  };
  const Case cases[] = {
      {[](JsonWriter& w) { w.Write(3.0f); }, "3.0"},
      {[](JsonWriter& w) { w.Write(0.0f); }, "0.0"},
      {[](JsonWriter& w) { w.Write(-12.0); }, "-12.0"},
      {[](JsonWriter& w) { w.Write(0.1); }, "0.1"},
      {[](JsonWriter& w) { w.Write(0.1f); }, "0.1"},
      {[](JsonWriter& w) { w.Write(1.0f / 3.0f); }, "0.3333333"},
      {[](JsonWriter& w) { w.Write(1e7f); }, "1E+07"},
      {[](JsonWriter& w) { w.Write(9999999.0f); }, "9999999.0"},
      {[](JsonWriter& w) { w.Write(123456789.0f); }, "1.234568E+08"},
      {[](JsonWriter& w) { w.Write(1.5e-5f); }, "1.5E-05"},
      {[](JsonWriter& w) { w.Write(0.0001f); }, "0.0001"},
      {[](JsonWriter& w) { w.Write(123456789012345.0); }, "123456789012345.0"},
      {[](JsonWriter& w) { w.Write(1e15); }, "1E+15"},
      {[](JsonWriter& w) { w.Write(int32_t{-7}); }, "-7"},
      {[](JsonWriter& w) { w.Write(std::numeric_limits<int64_t>::min()); }, "-9223372036854775808"},
      {[](JsonWriter& w) { w.Write(std::numeric_limits<uint64_t>::max()); }, "18446744073709551615"},
      {[](JsonWriter& w) { w.Write(true); }, "true"},
      {[](JsonWriter& w) { w.WriteNull(); }, "null"},
      {[](JsonWriter& w) { w.Write(std::optional<std::string>()); }, "null"},
  };
  for (const Case& c : cases) EXPECT_EQ(Element(c.write), c.text);
}

TEST(JsonWriter, EscapesEveryUtf16UnitOutsidePrintableAscii) {
  struct Case {
    std::string text;
    const char* written;
  };
  const Case cases[] = {
      {"plain / text ~", "\"plain / text ~\""},
      {"\"\\\t\b\f\n\r", R"("\"\\\t\b\f\n\r")"},
      {"\v\x01\x7F", R"("\u000B\u0001\u007F")"},
      {"\xC3\xA9", R"("\u00E9")"},      // é
      {"\xE4\xB8\xAD", R"("\u4E2D")"},  // 中
      {"a\xF0\x9F\x98\x80"
       "b",
       R"("a\uD83D\uDE00b")"},  // beyond the basic plane: two surrogates
      {"\xFF", R"("\uFFFD")"},  // malformed UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(Element([&](JsonWriter& w) { w.Write(c.text); }), c.written) << c.written;
}

TEST(JsonWriter, PrettyTextIndentsWithTabsAndAlignsNames) {
  JsonWriter writer;
  writer.PrettyPrint = true;
  writer.WriteObjectStart();
  writer.WritePropertyName("Name");
  writer.Write("ab");
  writer.WritePropertyName("Level");
  writer.Write(3);
  writer.WritePropertyName("Items");
  writer.WriteArrayStart();
  writer.Write(1);
  writer.Write(2);
  writer.WriteArrayEnd();
  writer.WritePropertyName("Sub");
  writer.WriteObjectStart();
  writer.WritePropertyName("x");
  writer.Write(1.5);
  writer.WriteObjectEnd();
  writer.WritePropertyName("Empty");
  writer.WriteObjectStart();
  writer.WriteObjectEnd();
  writer.WriteObjectEnd();
  EXPECT_EQ(
      writer.Text(),
      "{\n\t\"Name\" : \"ab\",\n\t\"Level\" : 3,\n\t\"Items\" : [\n\t\t1,\n\t\t2\n\t],\n\t\"Sub\"   : {\n\t\t\"x\" : "
      "1.5\n\t},\n\t\"Empty\" : {\n\t}\n}");

  writer.Reset();
  writer.PrettyPrint = false;
  writer.WriteArrayStart();
  writer.WriteObjectStart();
  writer.WriteObjectEnd();
  writer.WriteArrayStart();
  writer.WriteArrayEnd();
  writer.WriteArrayEnd();
  EXPECT_EQ(writer.Text(), "[{},[]]");
}

TEST(JsonWriter, RejectsMisplacedCalls) {
  struct Case {
    std::function<void(JsonWriter&)> write;
    const char* message;
  };
  const Case cases[] = {
      {[](JsonWriter& w) { w.Write(1); }, "Can't add a value here"},
      {[](JsonWriter& w) { w.WriteObjectStart(), w.Write(1); }, "Can't add a value here"},
      {[](JsonWriter& w) { w.WriteObjectStart(), w.WriteArrayStart(); }, "Expected a property"},
      {[](JsonWriter& w) { w.WriteArrayStart(), w.WritePropertyName("a"); }, "Can't add a property here"},
      {[](JsonWriter& w) { w.WriteObjectStart(), w.WritePropertyName("a"), w.WritePropertyName("b"); },
       "Can't add a property here"},
      {[](JsonWriter& w) { w.WriteArrayStart(), w.WriteObjectEnd(); }, "Can't close an object here"},
      {[](JsonWriter& w) { w.WriteObjectStart(), w.WritePropertyName("a"), w.WriteObjectEnd(); },
       "Can't close an object here"},
      {[](JsonWriter& w) { w.WriteObjectStart(), w.WriteArrayEnd(); }, "Can't close an array here"},
      {[](JsonWriter& w) { w.WriteArrayStart(), w.WriteArrayEnd(), w.WriteArrayStart(); },
       "A complete JSON symbol has already been written"},
      {[](JsonWriter& w) { w.WriteArrayStart(), w.Write(std::nan("")); }, "JSON has no text for NaN or infinity"},
      {[](JsonWriter& w) { w.WriteArrayStart(), w.Write(-INFINITY); }, "JSON has no text for NaN or infinity"},
  };
  for (const Case& c : cases) {
    JsonWriter writer;
    try {
      c.write(writer);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const JsonException& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(JsonWriter, LimitsNesting) {
  JsonWriter writer;
  for (int i = 0; i < JsonWriter::MaxNestingDepth; ++i) writer.WriteArrayStart();
  EXPECT_THROW(writer.WriteArrayStart(), JsonException);
}

}  // namespace
}  // namespace Zyn::Data::Json
