/*
 * Checks how numbers become text: by default rules, by standard formats such as N2 and by custom
 * patterns such as #,##0.00. A float stands for 7 significant digits and a double for 15 unless
 * the format asks for more, and rounding works on those digits, not on the exact binary value.
 * Separators, symbols and the layout of negative values come from a NumberFormat, given as the
 * last argument or left to the default. Unusable formats raise FormatError.
 */
#include "core/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/errors.h"

namespace Core {
namespace {

TEST(NumberText, FloatDefaultText) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.1f, "0.1"},
      {1.0f / 3, "0.3333333"},
      {100, "100"},
      {1234567, "1234567"},
      {12345678, "1.234568E+07"},
      {10000000, "1E+07"},
      {10000001, "1E+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1.5e-5f, "1.5E-05"},
      {-2.5f, "-2.5"},
      {0, "0"},
      {-0.0f, "0"},
      {3.4028235e38f, "3.402823E+38"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  // Seven digits before the point still print in full, while 12345678 is rounded to 1.234568E+07
  // and 10000001 loses its final 1. On the small side 0.0001 stays plain and 0.00001 gets an
  // exponent. Negative zero prints without its sign.
  for (const auto& c : cases) EXPECT_EQ(FloatToString(c.value), c.text) << c.text;
}

TEST(NumberText, DoubleDefaultText) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1.0 / 3, "0.333333333333333"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1000.5, "1000.5"},
      {-1.5e-7, "-1.5E-07"},
      {123456789012345678.0, "1.23456789012346E+17"},
  };
  // Doubles switch to an exponent at 1e15. Fifteen digits also hide the tiny error in 0.1 + 0.2,
  // which the R format brings out in the next test.
  for (const auto& c : cases) EXPECT_EQ(DoubleToString(c.value), c.text) << c.text;
}

TEST(NumberText, StandardFormats) {
  const struct {
    double value;
    const char* format;
    const char* text;
  } cases[] = {
      {3.14159, "F2", "3.14"},
      {3.14159, "f2", "3.14"},
      {2, "F2", "2.00"},
      {0.125, "F2", "0.12"},  // halves to even
      {0.375, "F2", "0.38"},
      {2.5, "F0", "2"},
      {3.5, "F0", "4"},
      {2.675, "F2", "2.68"},  // rounds the 15 digits that the double stands for
      {-0.001, "F2", "0.00"},
      {-1.5, "F1", "-1.5"},
      {1234567.891, "N2", "1,234,567.89"},
      {1234567.891, "N0", "1,234,568"},
      {-1234.5, "N1", "-1,234.5"},
      {999.999, "N2", "1,000.00"},
      {1234.5678, "E2", "1.23E+003"},
      {-0.00012, "e1", "-1.2e-004"},
      {0, "E2", "0.00E+000"},
      {0.5, "P", "50.00 %"},
      {-0.1234, "P1", "-12.3 %"},
      {1234.5, "C", "\u00A41,234.50"},
      {-1234.5, "C0", "(\u00A41,234)"},
      {1234.5678, "G", "1234.5678"},
      {1234.5678, "G3", "1.23E+03"},
      {0.000012345, "g2", "1.2e-05"},
      {0.1, "R", "0.1"},
      {0.1 + 0.2, "R", "0.30000000000000004"},
  };
  // Rounding comes before sign and grouping, so -0.001 loses its minus and 999.999 gains a
  // separator. 2.675 is stored slightly lower, but its 15 digits are an exact half, which goes to
  // the even 2.68. E pads the exponent to three digits and G to two, and the case of the format
  // letter carries over to the e.
  for (const auto& c : cases) EXPECT_EQ(FormatDouble(c.value, c.format), c.text) << c.format << " " << c.value;
}

TEST(NumberText, FloatFormats) {
  EXPECT_EQ(FormatFloat(3.14159f, "F2"), "3.14");
  EXPECT_EQ(FormatFloat(0.1f, "F10"), "0.1000000000");  // a float stands for its 7 digits
  EXPECT_EQ(FormatFloat(0.1f, "G9"), "0.100000001");    // more digits than 7 show the binary value
  EXPECT_EQ(FormatFloat(0.1f, "R"), "0.1");
  // 2^24 has eight digits. R keeps them all, where the default 7 digits would lose the last one.
  EXPECT_EQ(FormatFloat(16777216.0f, "R"), "1.6777216E+07");
  // D and X are for integers only.
  EXPECT_THROW(FormatFloat(1.0f, "D2"), FormatError);
  EXPECT_THROW(FormatFloat(1.0f, "X"), FormatError);
}

TEST(NumberText, IntegerFormats) {
  EXPECT_EQ(IntegerToString(-42), "-42");
  // The magnitude 2^63 does not fit int64_t, so plain negation of the value could not supply the
  // digits.
  EXPECT_EQ(IntegerToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(IntegerToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(FormatInteger(7, "D2"), "07");
  // The precision counts digits without the sign, and it is a minimum: 12345 with D2 stays whole.
  EXPECT_EQ(FormatInteger(-5, "D3"), "-005");
  EXPECT_EQ(FormatInteger(2026, "D4"), "2026");
  EXPECT_EQ(FormatInteger(12345, "D2"), "12345");
  EXPECT_EQ(FormatInteger(255, "X2"), "FF");
  EXPECT_EQ(FormatInteger(10, "x2"), "0a");
  EXPECT_EQ(FormatInteger(10, "X4"), "000A");
  // Hex shows the two's complement in the width of the argument's own type: 8 digits for int, 2
  // for int8_t and 16 for int64_t. Widening a small type first would add leading Fs.
  EXPECT_EQ(FormatInteger(-1, "X"), "FFFFFFFF");
  EXPECT_EQ(FormatInteger(int8_t{-1}, "x"), "ff");
  EXPECT_EQ(FormatInteger(int64_t{-2}, "X"), "FFFFFFFFFFFFFFFE");
  EXPECT_EQ(FormatInteger(1234567, "N0"), "1,234,567");
  EXPECT_EQ(FormatInteger(5, "F2"), "5.00");
  EXPECT_EQ(FormatInteger(-12345, "G"), "-12345");
  EXPECT_EQ(FormatInteger(12345, "E1"), "1.2E+004");
  // 200 times 100 exceeds uint8_t, so the scaling cannot be done in the argument's type.
  EXPECT_EQ(FormatInteger(uint8_t{200}, "P0"), "20,000 %");
}

TEST(NumberText, CustomPatterns) {
  const struct {
    double value;
    const char* format;
    const char* text;
  } cases[] = {
      {3.14159, "0.00", "3.14"},
      {3.1, "0.00", "3.10"},
      {0.5, "0.#", "0.5"},
      {2, "0.#", "2"},
      {1234567.8, "#,##0", "1,234,568"},
      {1234.5, "#,##0.00", "1,234.50"},
      {5, "00.##", "05"},
      {0.25, "#", ""},
      {0.25, "#.##", ".25"},
      {-3.5, "0.0", "-3.5"},
      {-0.04, "0.0", "0.0"},
      {0.123, "0%", "12%"},
      {0.0123, "0.0\u2030", "12.3\u2030"},
      {1234567, "#,##0,K", "1,235K"},
      {12345, "0.00E+00", "1.23E+04"},
      {0.00012345, "0.0e0", "1.2e-4"},
      {5, "'x='0", "x=5"},
      {5, "\\#0", "#5"},
      {5, "0;(0);zero", "5"},
      {-5, "0;(0);zero", "(5)"},
      {0, "0;(0);zero", "zero"},
      {-0.001, "0.0;(0.0);zero", "zero"},
      {-5, "0;;zero", "-5"},
      {1234.5, "Total: #,##0.0 pts", "Total: 1,234.5 pts"},
      {1e20, "0", "100000000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDouble(c.value, c.format), c.text) << c.format << " " << c.value;
  EXPECT_EQ(FormatInteger(42, "000"), "042");
  EXPECT_EQ(FormatInteger(-42, "#,##0"), "-42");
}

TEST(NumberText, FormatStringErrors) {
  // A letter followed by digits counts as a standard format, so "K2" is refused and not printed as
  // literal text. F1000 fails because of its precision.
  for (const char* format : {"Q", "K2", "F1000"}) EXPECT_THROW(FormatDouble(1, format), FormatError) << format;
}

TEST(NumberText, FollowsTheGivenFormat) {
  NumberFormat german;
  german.decimalSeparator = ",";
  german.groupSeparator = ".";
  german.currencySymbol = "\u20AC";
  // In these patterns n marks the number and $ the currency symbol; other characters, such as the
  // minus and the blank, are copied.
  german.currencyPositivePattern = "n $";
  german.currencyNegativePattern = "-n $";
  german.numberNegativePattern = "- n";
  EXPECT_EQ(FormatDouble(1234567.891, "N2", german), "1.234.567,89");
  EXPECT_EQ(FormatDouble(-1234.5, "N1", german), "- 1.234,5");
  EXPECT_EQ(FormatDouble(-1234.5, "C", german), "-1.234,50 \u20AC");
  // The dot and comma inside a pattern keep their roles as placeholders; just the output uses the
  // given separators.
  EXPECT_EQ(FormatDouble(1234.5, "#,##0.00", german), "1.234,50");
  EXPECT_EQ(FloatToString(1.5f, german), "1,5");

  NumberFormat indian;
  indian.groupSizes = {3, 2};
  // Sizes count from the right and the last one repeats: 789 takes three digits, then 56, 34 and
  // 12 take two each.
  EXPECT_EQ(FormatInteger(123456789, "N0", indian), "12,34,56,789");
  // A final 0 ends the grouping, so all digits left of the first separator stay together.
  indian.groupSizes = {3, 0};
  EXPECT_EQ(FormatInteger(123456789, "N0", indian), "123456,789");
}

}  // namespace
}  // namespace Core
