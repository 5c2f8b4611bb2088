/*
 * Checks Format, which fills numbered items such as {0,5:F1} from its arguments. An item holds an
 * index, an optional width and an optional format; the value becomes text first and is then padded
 * to the width. Types with a ToString of their own supply their text themselves. A malformed
 * pattern or an index without an argument raises FormatError.
 */
#include "core/text/composite_format.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/text/decimal.h"

namespace Core {
namespace {

// Receives the text after the colon and the number format and hands both on to its parts, so D2
// gives (01, 02).
struct Point {
  int x = 0;
  int y = 0;
  std::string ToString(std::string_view format, const NumberFormat& numbers) const {
    return "(" + FormatInteger(x, format, numbers) + ", " + FormatInteger(y, format, numbers) + ")";
  }
};

struct Named {
  std::string ToString() const { return "named"; }
};

// An enum cannot have methods, so its text comes from a free ToString beside it.
enum class Fruit { Apple };
std::string ToString(Fruit) { return "Apple"; }

TEST(CompositeFormat, Patterns) {
  EXPECT_EQ(Format("{0}", 5), "5");
  EXPECT_EQ(Format("{0:F2}", 3.14159), "3.14");
  EXPECT_EQ(Format("{0:F2}", 2.5f), "2.50");
  EXPECT_EQ(Format("{0:D2}:{1:D2}", 7, 5), "07:05");
  EXPECT_EQ(Format("{0:D4}{1:D2}{2:D2}", 2026, 7, 4), "20260704");
  EXPECT_EQ(Format("[{0,-8}]", "ab"), "[ab      ]");
  EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
  // 1.25 lies halfway and goes to the even 1.2; two blanks then fill the width of 5.
  EXPECT_EQ(Format("[{0,5:F1}]", 1.25), "[  1.2]");
  EXPECT_EQ(Format("[{0 , -4 }]", 1), "[1   ]");
  EXPECT_EQ(Format("[{0,3}]", "\u4E2D\U0001F600"), "[\u4E2D\U0001F600]");  // three UTF-16 units
  // Read from the left as {{, {0} and }}, where each doubled brace stands for one literal brace.
  EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
  EXPECT_EQ(Format("{{}}"), "{}");
  EXPECT_EQ(Format("{1} {0} {1}", "a", "b"), "b a b");
  EXPECT_EQ(Format("no items"), "no items");
  EXPECT_EQ(Format("{0} {1}", true, false), "True False");
  EXPECT_EQ(Format("{0}|{1}", 0.1f, 0.1), "0.1|0.1");
  EXPECT_EQ(Format("{0}", 1.0f / 3), "0.3333333");
  EXPECT_EQ(Format("{0}", 1.0 / 3), "0.333333333333333");
  EXPECT_EQ(Format("{0:x2}{1:X2}", 10, uint8_t{255}), "0aFF");
  EXPECT_EQ(Format("{0}{1}{2}", 'a', u'\u00E9', std::u16string(u"\U0001F600")), "a\u00E9\U0001F600");
  EXPECT_EQ(Format("[{0}][{1}]", std::optional<std::string>(), nullptr), "[][]");
  EXPECT_EQ(Format("{0:F2}", 7), "7.00");
}

TEST(CompositeFormat, SelfFormattingTypes) {
  EXPECT_EQ(Format("{0}", Decimal::Parse("1.50")), "1.50");
  EXPECT_EQ(Format("{0:F1}", Decimal::Parse("1.25")), "1.2");
  EXPECT_EQ(Format("{0:D2}", Point{1, 2}), "(01, 02)");
  EXPECT_EQ(Format("{0}", Named{}), "named");
  EXPECT_EQ(Format("{0}", Fruit::Apple), "Apple");
}

TEST(CompositeFormat, UsesTheGivenFormat) {
  NumberFormat comma;
  comma.decimalSeparator = ",";
  EXPECT_EQ(Format(comma, "{0:F2} {1}", 1.5, 0.25f), "1,50 0,25");
  NumberFormat::SetCurrent(comma);
  // Without a format argument the current one applies; the explicit invariant format below
  // overrides it.
  EXPECT_EQ(Format("{0}", 2.5), "2,5");
  EXPECT_EQ(FormatArgs("{0}", std::vector<FormatArg>{2.5}, NumberFormat::Invariant()), "2.5");
}

TEST(CompositeFormat, BadPatterns) {
  // The single argument has index 0, so {0}{1} fails on its second item. A blank before the index
  // is refused, although blanks around the width are accepted.
  for (const char* pattern :
       {"{", "}", "{0", "{a}", "{0,}", "{0,-}", "{0:F2", "{0:{}}", "{-1}", "x}y", "{ 0}", "{0}{1}", "{1000000}"}) {
    EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
  }
  try {
    Format("{");
    FAIL();
  } catch (const FormatError& error) {
    EXPECT_STREQ(error.what(), "Input string was not in a correct format.");
  }
}

}  // namespace
}  // namespace Core
