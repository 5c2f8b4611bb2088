/*
 * Checks the conversions between UTF-8 bytes and UTF-16 units, the repair of malformed text and
 * the cutting of substrings. Lengths and positions are counted in UTF-16 units even where the text
 * is held as UTF-8, so a character above U+FFFF counts twice. The readers of UTF-8 are held to one
 * repair rule, with U+FFFD standing for what can't be decoded.
 */
#include "core/text/utf.h"

#include <gtest/gtest.h>

namespace Core {
namespace {

TEST(Utf, ConvertsBothWays) {
  const std::string text = "a\u00E9\u4E2D\U0001F600";
  const std::u16string units = Utf8ToUtf16(text);
  EXPECT_EQ(units, u"a\u00E9\u4E2D\U0001F600");
  EXPECT_EQ(units.size(), 5u);  // the emoji is a surrogate pair
  EXPECT_EQ(units[3], 0xD83D);
  EXPECT_EQ(units[4], 0xDE00);
  EXPECT_EQ(Utf16ToUtf8(units), text);
  // The length is taken from the UTF-8 bytes: 1 + 2 + 3 + 4 bytes here give 1 + 1 + 1 + 2 units.
  EXPECT_EQ(Utf16Length(text), 5u);
  EXPECT_EQ(Utf16Length("plain"), 5u);
}

TEST(Utf, RepairsInvalidInput) {
  const struct {
    std::string bytes;
    std::string repaired;
  } cases[] = {
      {"ab\xFF"
       "c",
       "ab\uFFFD"
       "c"},
      {"\xC3", "\uFFFD"},  // cut at the end
      {"\xE4\xB8"
       "x",
       "\uFFFD"
       "x"},                           // cut inside
      {"\xC0\xAF", "\uFFFD"},          // overlong
      {"\xED\xA0\x80", "\uFFFD"},      // a surrogate written in UTF-8
      {"\xF4\x90\x80\x80", "\uFFFD"},  // above U+10FFFF
      {"\x80\x80", "\uFFFD\uFFFD"},    // stray continuation bytes
      {"ok \u00E9", "ok \u00E9"},
  };
  for (const auto& c : cases) {
    // Text is valid exactly when repair leaves it alone, so only the last case, with equal
    // columns, expects true.
    EXPECT_EQ(IsValidUtf8(c.bytes), c.bytes == c.repaired) << c.repaired;
    EXPECT_EQ(SanitizeUtf8(c.bytes), c.repaired);
    EXPECT_EQ(Utf8ToUtf16(c.bytes), Utf8ToUtf16(c.repaired));
    EXPECT_EQ(Utf16Length(c.bytes), Utf8ToUtf16(c.repaired).size());
  }
  EXPECT_EQ(Utf16ToUtf8(u"a\xD800"
                        "b\xDC00"),
            "a\uFFFD"
            "b\uFFFD");
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xD83D')), "\uFFFD");
  std::string appended;
  AppendUtf8(appended, 0x1F600);
  AppendUtf8(appended, 0xD800);
  EXPECT_EQ(appended, "\U0001F600\uFFFD");
}

TEST(Utf, SubstringKeepsCharactersWhole) {
  const std::string text = "a\U0001F600b\u4E2D";  // units: a, high, low, b, zhong
  const struct {
    size_t start;
    size_t count;
    const char* part;
  } cases[] = {
      {0, 1, "a"},
      {0, 2, "a\U0001F600"},  // the end inside the pair takes all of it
      {2, 1, "\U0001F600"},   // so does the start
      {2, 2, "\U0001F600b"},
      {3, 99, "b\u4E2D"},
      {1, 0, ""},
      {5, 1, ""},
      {42, 1, ""},
      {0, std::u16string::npos, "a\U0001F600b\u4E2D"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16Substring(text, c.start, c.count), c.part) << c.start << "," << c.count;
  EXPECT_EQ(Utf16Substring("hello", 1, 3), "ell");
  // The bad byte takes up one unit, as its replacement does, so positions match those in the
  // converted text.
  EXPECT_EQ(Utf16Substring("a\xFF"
                           "b",
                           1, 1),
            "\uFFFD");
}

}  // namespace
}  // namespace Core
