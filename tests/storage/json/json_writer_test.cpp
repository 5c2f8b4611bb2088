/*
 * Pins the exact text JsonWriter produces and the calls it refuses. Single values go through
 * Element, which wraps them in an array, while the layout and error tests drive the writer
 * directly. Number texts are checked both against fixed samples and against the general number
 * formatting of Core over many generated values.
 */
#include "storage/json/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "core/text/number_text.h"
#include "storage/json/json_exception.h"

namespace Zyn::Data::Json {
namespace {

// The text of one value, written as the only element of an array.
std::string Element(const std::function<void(JsonWriter&)>& write) {
  // The writer refuses a value outside an array or object, so one is opened around it. Taking off
  // the first and last character leaves the value: "[3.0]" has five characters, and the three from
  // index 1 are "3.0". This needs the compact form, which adds no line breaks.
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
  // The samples sit on both sides of the switch to exponents. A float keeps 7 digits, so 9999999
  // stays plain while 1e7 becomes 1E+07; a double keeps 15, so the switch comes at 1e15. On the
  // small side 0.0001 is still plain and 1.5e-5 is not. Whole reals gain ".0", integers do not.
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

// Reals are written straight into the text; they must read as the invariant general text of 7 (float) and 15
// (double) significant digits does, with ".0" on whole numbers. Random bit patterns reach every exponent and rounding.
TEST(JsonWriter, RealsMatchTheGeneralNumberText) {
  // A fixed seed makes each run test the same values, so a mismatch can be repeated.
  std::mt19937_64 random(7);
  // The general text has no ".0" of its own: "-12" becomes "-12.0", while "0.1" and "1E+07"
  // already show a real and stay as they are.
  const auto expected = [](std::string text) {
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
  };
  int checked = 0;
  for (int i = 0; i < 200000; ++i) {
    const uint64_t bits = random();
    float single;
    const auto low = static_cast<uint32_t>(bits);
    // Copying the bytes keeps the bit pattern; a cast would convert the number instead.
    std::memcpy(&single, &low, sizeof single);
    double real;
    std::memcpy(&real, &bits, sizeof real);
    // Small whole and decimal values too, which random bits seldom give.
    const float plain = float(int64_t(bits % 2000001) - 1000000) / float(1 << (bits >> 60));
    // The plain value is a whole number from -1000000 to 1000000 divided by a power of two from 1
    // to 32768, the power being picked by the top four bits.
    for (float value : {single, plain}) {
      // Random bits can also form NaN or infinity, which the writer rejects with an exception.
      if (!std::isfinite(value)) continue;
      ASSERT_EQ(Element([&](JsonWriter& w) { w.Write(value); }), expected(Core::FloatToString(value))) << value;
      ++checked;
    }
    // Dividing by 3 mostly gives endless fractions, which exercise the rounding to 15 digits.
    for (double value : {real, double(plain), double(plain) / 3}) {
      if (!std::isfinite(value)) continue;
      ASSERT_EQ(Element([&](JsonWriter& w) { w.Write(value); }), expected(Core::DoubleToString(value))) << value;
      ++checked;
    }
  }
  // The plain values alone give 3 * 200000 = 600000 checks, so passing this bound needs the random
  // patterns to have been tested too.
  EXPECT_GT(checked, 700000);
}

// A name quoted once and written again and again gives the text that writing it each time gives, compact and pretty.
TEST(JsonWriter, NamesQuotedOnceWriteAsNamesDo) {
  for (const bool pretty : {false, true}) {
    JsonWriter each, once;
    each.PrettyPrint = once.PrettyPrint = pretty;
    each.WriteObjectStart();
    once.WriteObjectStart();
    // The names include quotes and letters beyond ASCII, whose quoted text is longer than the
    // name, and end with the longest, so the alignment of the pretty form is compared as well.
    for (std::string_view name : {"Id", "a \"quoted\" name", "\u00e9t\u00e9", "longer name"}) {
      each.WritePropertyName(name);
      once.WritePropertyName(name, JsonWriter::QuotedName(name));
      each.Write(1);
      once.Write(1);
    }
    each.WriteObjectEnd();
    once.WriteObjectEnd();
    EXPECT_EQ(once.Text(), each.Text()) << (pretty ? "pretty" : "compact");
  }
  // A name quoted beforehand obeys the same order rules: without an open object it is refused.
  EXPECT_THROW(JsonWriter().WritePropertyName("x", JsonWriter::QuotedName("x")), JsonException);
}

TEST(JsonWriter, EscapesEveryUtf16UnitOutsidePrintableAscii) {
  struct Case {
    std::string text;
    const char* written;
  };
  // Text comes in as UTF-8 and leaves as UTF-16 escapes. For U+1F600 the rest above 0x10000 is
  // 0xF600; its upper ten bits give D83D and its lower ten DE00. The literal is split before "b"
  // because a hex escape would otherwise take that letter as another digit.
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
  // Names are padded to the longest one so far in the same object: "Sub" gets two extra blanks to
  // match "Level", "Name" came too early for any, and "x" starts afresh in its own object. An
  // empty object still takes a line break.
  EXPECT_EQ(
      writer.Text(),
      "{\n\t\"Name\" : \"ab\",\n\t\"Level\" : 3,\n\t\"Items\" : [\n\t\t1,\n\t\t2\n\t],\n\t\"Sub\"   : {\n\t\t\"x\" : "
      "1.5\n\t},\n\t\"Empty\" : {\n\t}\n}");

  // The outer object is complete, and a further start would throw until the writer is reset.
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
  // In each entry the calls run from left to right and only the last may throw. A plain value and
  // an array, both placed in an object without a name, are refused with different messages.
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
  // Exactly MaxNestingDepth open arrays are allowed; an exception inside the loop would fail the
  // test.
  for (int i = 0; i < JsonWriter::MaxNestingDepth; ++i) writer.WriteArrayStart();
  EXPECT_THROW(writer.WriteArrayStart(), JsonException);
}

}  // namespace
}  // namespace Zyn::Data::Json
