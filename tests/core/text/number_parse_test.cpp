/*
 * Checks how text becomes integers, floating-point numbers and booleans. The Try functions return
 * nullopt on failure, while the Parse functions tell malformed text (FormatError) from a
 * well-formed number out of range (OverflowError). NumberStyles decides which decorations are
 * accepted, such as group separators, parentheses or hex digits, and NumberFormat supplies the
 * separators and symbols. The last test feeds the output of the formatting functions back into the
 * parsers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/errors.h"
#include "core/text/number_text.h"

namespace Core {
namespace {

TEST(NumberParse, Integers) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"12", 12},
      {" -7 ", -7},
      {"+5", 5},
      {"\t\n42\r", 42},
      {"007", 7},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483648", std::nullopt},
      {"1,000", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"4.2", std::nullopt},
      {"- 5", std::nullopt},
      {"5-", std::nullopt},
      {"1e3", std::nullopt},
      {"12a", std::nullopt},
      {"\u00A012", std::nullopt},  // only ASCII white space around numbers
  };
  // The default style takes white space around the number and a sign directly before it, so "- 5",
  // "5-" and "1,000" fail. The range is exact: 2147483647 passes and one more does not.
  for (const auto& c : cases) EXPECT_EQ(TryParseInt<int>(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberParse, IntegerWidthsAndErrors) {
  EXPECT_EQ(TryParseInt<uint8_t>("255"), 255);
  EXPECT_EQ(TryParseInt<uint8_t>("256"), std::nullopt);
  EXPECT_EQ(TryParseInt<int8_t>("-128"), -128);
  EXPECT_EQ(TryParseInt<uint32_t>("-1"), std::nullopt);
  EXPECT_EQ(TryParseInt<uint64_t>("18446744073709551615"), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(TryParseInt<uint64_t>("18446744073709551616"), std::nullopt);
  EXPECT_EQ(TryParseInt<int64_t>("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(TryParseInt<int>("1,000", NumberStyles::Integer | NumberStyles::Thousands), 1000);
  EXPECT_EQ(TryParseInt<int>("FF", NumberStyles::HexNumber), 255);
  // Hex digits give the bit pattern: ff fills the 8 bits of int8_t and reads as -1, while 1ff
  // needs a ninth bit and is refused.
  EXPECT_EQ(TryParseInt<int8_t>("ff", NumberStyles::HexNumber), -1);
  EXPECT_EQ(TryParseInt<int8_t>("1ff", NumberStyles::HexNumber), std::nullopt);
  EXPECT_EQ(ParseInt<short>(" 42 "), 42);
  EXPECT_THROW(ParseInt<int>("abc"), FormatError);
  EXPECT_THROW(ParseInt<int>(""), FormatError);
  EXPECT_THROW(ParseInt<int>("99999999999"), OverflowError);
  // -1 is a proper number that merely lies outside an unsigned type, hence an overflow and not a
  // format error.
  EXPECT_THROW(ParseInt<uint16_t>("-1"), OverflowError);
}

TEST(NumberParse, Floats) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1,000.5", 1000.5},
      {"1e3", 1000},
      {"1E+3", 1000},
      {"2.5e-1", 0.25},
      {" -1.5 ", -1.5},
      {"+.5", 0.5},
      {"5.", 5},
      {"1,,2,3.5", 123.5},
      {"1,", 1},
      {"0.000", 0},
      {"1e-400", 0},  // too small becomes zero
      {"1e400", std::nullopt},
      {",5", std::nullopt},
      {"1.000,5", std::nullopt},
      {"1e", std::nullopt},
      {"e5", std::nullopt},
      {".", std::nullopt},
      {"", std::nullopt},
      {"(1.5)", std::nullopt},
      {"1.5-", std::nullopt},
      {"0x10", std::nullopt},
  };
  // Group separators are skipped without a check of the group sizes, so "1,,2,3.5" is 123.5, but
  // none may stand before the first digit or after the decimal point. An exponent needs digits of
  // its own. A number too small for a double gives 0, one too large gives no value.
  for (const auto& c : cases) EXPECT_EQ(TryParseDouble(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(TryParseFloat("3.4e38"), 3.4e38f);
  // The largest float is about 3.4028e38, so this fails although a double could hold it.
  EXPECT_EQ(TryParseFloat("3.5e38"), std::nullopt);
  EXPECT_EQ(TryParseFloat("0.1"), 0.1f);  // correctly rounded for float, not through double
  EXPECT_EQ(TryParseFloat("1e-50"), 0.0f);
}

TEST(NumberParse, SpecialFloatWords) {
  // NaN is not equal to itself, so an equality check would fail even on the right result.
  EXPECT_TRUE(std::isnan(*TryParseDouble("NaN")));
  EXPECT_EQ(TryParseDouble(" Infinity "), std::numeric_limits<double>::infinity());
  EXPECT_EQ(TryParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
  // The words must match in case and in full, with at most a minus directly before Infinity.
  for (const char* text : {"nan", "+Infinity", "Inf", "- Infinity"}) {
    EXPECT_EQ(TryParseDouble(text), std::nullopt) << text;
  }
  EXPECT_THROW(ParseDouble("1e999"), OverflowError);
  EXPECT_THROW(ParseFloat("x"), FormatError);
}

TEST(NumberParse, AnyStyleInAGivenFormat) {
  NumberFormat german;
  german.decimalSeparator = ",";
  german.groupSeparator = ".";
  german.currencySymbol = "\u20AC";
  // The dot now separates groups and the comma starts the fraction; the default format refuses
  // such text, as "1.000,5" shows above.
  EXPECT_EQ(TryParseDouble("1.234,5", NumberStyles::Float, german), 1234.5);
  // Parentheses and a trailing minus both mean negative. The parentheses must close, and they
  // cannot be combined with a sign.
  EXPECT_EQ(TryParseDouble("(1,5)", NumberStyles::Any, german), -1.5);
  EXPECT_EQ(TryParseDouble("1,5-", NumberStyles::Any, german), -1.5);
  EXPECT_EQ(TryParseDouble("12,50 \u20AC", NumberStyles::Any, german), 12.5);
  EXPECT_EQ(TryParseDouble("\u20AC12", NumberStyles::Any, german), 12);
  EXPECT_EQ(TryParseDouble("(1,5", NumberStyles::Any, german), std::nullopt);
  EXPECT_EQ(TryParseDouble("-(1,5)", NumberStyles::Any, german), std::nullopt);
}

TEST(NumberParse, Booleans) {
  const struct {
    const char* text;
    std::optional<bool> value;
  } cases[] = {
      {"True", true},
      {"true", true},
      {"FALSE", false},
      {"  tRuE\t", true},
      {"\u3000False\u00A0", false},
      {"yes", std::nullopt},
      {"1", std::nullopt},
      {"", std::nullopt},
      {"Tru e", std::nullopt},
  };
  // Case is ignored. Unlike numbers, booleans may have Unicode white space around them, such as
  // U+3000 and U+00A0.
  for (const auto& c : cases) EXPECT_EQ(TryParseBool(c.text), c.value) << '"' << c.text << '"';
  EXPECT_THROW(ParseBool("yes"), FormatError);
}

TEST(NumberParse, TextReadsBackToTheSameFloat) {
  // Exact equality is intended, because R has to yield enough digits to restore the very same
  // value. The lists include thirds, which have no finite binary form, the largest float and the
  // smallest positive double, 5e-324.
  for (float value : {0.1f, 1.0f / 3, 12345678.0f, 1e-30f, 3.4028235e38f, -7.25f}) {
    const std::string shortest = FormatFloat(value, "R");
    EXPECT_EQ(ParseFloat(shortest), value) << shortest;
  }
  for (double value : {0.1, 1.0 / 3, 1e300, 5e-324, -123.456}) {
    EXPECT_EQ(ParseDouble(FormatDouble(value, "R")), value);
  }
}

}  // namespace
}  // namespace Core
