/*
 * Checks three ways of presenting numbers: large numbers shortened with unit letters, Roman
 * numerals in both directions, and screen sizes as small whole ratios. The three share no state,
 * and the cases are mostly about limits and odd input.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "util/maths/aspect_ratio.h"
#include "util/maths/big_number.h"
#include "util/maths/roman_number.h"

namespace Zyn::Maths {
namespace {

TEST(BigNumber, DropsGroupsBehindUnitLetters) {
  struct Case {
    std::string number;
    bool useSplit;
    int retentionDigit;
    const char* text;
  };
  // The number is handled as text, so forty digits cannot overflow. Dropped groups are cut off
  // without rounding, as in 1234567 becoming 1,234 K. The space before the unit stays even when
  // there is no unit.
  const Case cases[] = {
      {"1234567", true, 3, "1,234 K"},
      {"1234567890", true, 3, "1,234 M"},
      {"123456", true, 3, "123 K"},
      {"12345", true, 3, "12,345 "},
      {"1234567", false, 3, "1234 K"},
      {"1234567890123456789012345678901234567890", true, 3, "1,234 TY"},
      {"123456789", true, 4, "123 M"},
      {"", true, 3, " "},
      {"7", true, 0, "7 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BigNumber::Formart(c.number, c.useSplit, c.retentionDigit), c.text) << c.number;
  }
}

TEST(RomanNumber, BothWays) {
  EXPECT_EQ(RomanNumber::ArabicToRoman(0), "");
  EXPECT_EQ(RomanNumber::ArabicToRoman(3999), "MMMCMXCIX");
  EXPECT_EQ(RomanNumber::ArabicToRoman(1994), "MCMXCIV");
  // Digits without a numeral vanish: 4321 loses its 4000 and gives 321, and 12345 keeps 2345.
  EXPECT_EQ(RomanNumber::ArabicToRoman(4321), "CCCXXI");
  EXPECT_EQ(RomanNumber::ArabicToRoman(12345), "MMCCCXLV");
  EXPECT_THROW(RomanNumber::ArabicToRoman(-1), Core::ArgumentOutOfRangeError);
  EXPECT_EQ(RomanNumber::RomanToArabic("XIV"), 14);
  // Repeated letters are simply added up, so a form that ArabicToRoman does not produce is still
  // read.
  EXPECT_EQ(RomanNumber::RomanToArabic("IIII"), 4);
  EXPECT_EQ(RomanNumber::RomanToArabic("MMMCMXCIX"), 3999);
  EXPECT_EQ(RomanNumber::RomanToArabic("V"), 5);
  EXPECT_EQ(RomanNumber::RomanToArabic(""), 0);
  // Letters are looked up by exact case.
  EXPECT_THROW(RomanNumber::RomanToArabic("xiv"), Core::KeyNotFoundError);
  for (int n = 1; n < 4000; ++n) ASSERT_EQ(RomanNumber::RomanToArabic(RomanNumber::ArabicToRoman(n)), n);
}

TEST(AspectRatio, SmallestWholeRatio) {
  EXPECT_EQ(AspectRatio::GetAspectRatio(1920, 1080), Core::Vector2(16, 9));
  EXPECT_EQ(AspectRatio::GetAspectRatio(1080, 1920), Core::Vector2(9, 16));
  EXPECT_EQ(AspectRatio::GetAspectRatio(800, 600), Core::Vector2(4, 3));
  EXPECT_EQ(AspectRatio::GetAspectRatio(Core::Vector2(2560, 1080)), Core::Vector2(64, 27));
  EXPECT_EQ(AspectRatio::GetAspectRatio(5, 5), Core::Vector2(1, 1));
  // A side of 0 gives (0, 0), so no ratio with a zero denominator is formed.
  EXPECT_EQ(AspectRatio::GetAspectRatio(640, 0), Core::Vector2(0, 0));
  EXPECT_EQ(AspectRatio::GetAspectRatio(0, 480), Core::Vector2(0, 0));
  // In lowest terms this is 683 to 384, whose height is above 200. The result has to be an
  // approximation, so the test asks for a whole width and a bounded height and not for exact
  // numbers.
  const Core::Vector2 odd = AspectRatio::GetAspectRatio(1366, 768);
  EXPECT_EQ(odd.x, std::round(odd.x));
  EXPECT_LE(odd.y, 200);
}

}  // namespace
}  // namespace Zyn::Maths
