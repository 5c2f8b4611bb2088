/*
 * Covers text helpers for validity, splitting into numbers, joining and width conversion. Absent
 * text, passed as nullopt, is kept apart from empty text throughout the comparisons.
 */
#include "util/str_util.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"

namespace Zyn::Util {
namespace {

TEST(StrUtil, ValidityAndEqualityOfAbsentText) {
  EXPECT_FALSE(StrUtil::IsValid(std::nullopt));
  // The ideographic space U+3000 counts as white space too.
  EXPECT_FALSE(StrUtil::IsValid(" \t\u3000 "));
  EXPECT_TRUE(StrUtil::IsValid(" a "));
  EXPECT_TRUE(StrUtil::Equals(std::nullopt, std::nullopt));
  EXPECT_FALSE(StrUtil::Equals(std::nullopt, ""));
  EXPECT_FALSE(StrUtil::Equals("", std::nullopt));
  EXPECT_TRUE(StrUtil::Equals("ab", "ab"));
  EXPECT_FALSE(StrUtil::Equals("ab", "AB"));
}

TEST(StrUtil, SplitsIntoNumbers) {
  EXPECT_EQ(StrUtil::SplitToInt("1,2,3", ','), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(StrUtil::SplitToInt("7", ','), (std::vector<int>{7}));
  EXPECT_EQ(StrUtil::SplitToInt(" -4 |+5", '|'), (std::vector<int>{-4, 5}));
  // An empty piece is an error and is not skipped; the trailing separator in "0.5;" leaves one as
  // well.
  EXPECT_THROW(StrUtil::SplitToInt("1,,2", ','), Core::FormatError);
  EXPECT_THROW(StrUtil::SplitToInt("1,x", ','), Core::FormatError);
  EXPECT_EQ(StrUtil::SplitToFloat("0.5;-2;1e3", ';'), (std::vector<float>{0.5f, -2, 1000}));
  EXPECT_THROW(StrUtil::SplitToFloat("0.5;", ';'), Core::FormatError);
}

TEST(StrUtil, JoinsTheTextsOfElements) {
  EXPECT_EQ(StrUtil::ArrayToString({"x", "y", "z"}, ", "), "x, y, z");
  EXPECT_EQ(StrUtil::ArrayToString({"x", "y", "z"}), "xyz");
  // A null element becomes empty text but keeps its separators, hence the double slash.
  EXPECT_EQ(StrUtil::ArrayToString({1, 2.5, true, nullptr, "end"}, "/"), "1/2.5/True//end");
  EXPECT_EQ(StrUtil::ArrayToString({}, ","), "");
}

TEST(StrUtil, FullAndHalfWidth) {
  // Full-width forms lie 0xFEE0 above ASCII: 'A' 0x41 becomes 0xFF21. The space is the exception
  // and maps to U+3000.
  EXPECT_EQ(StrUtil::ToSBC("A b"), "\uFF21\u3000\uFF42");
  EXPECT_EQ(StrUtil::ToDBC("\uFF21\u3000\uFF42"), "A b");
  EXPECT_EQ(StrUtil::ToSBC("~\x7f扫"), "\uFF5E\x7f扫");  // 127 and above stay
  // Control characters are shifted like letters: 0x09 + 0xFEE0 = 0xFEE9.
  EXPECT_EQ(StrUtil::ToSBC(std::string(1, '\t')), "\uFEE9");
  // Both lie just outside the converted range U+FF01 to U+FF5E.
  EXPECT_EQ(StrUtil::ToDBC("\uFF5F\uFF00扫"), "\uFF5F\uFF00扫");
}

}  // namespace
}  // namespace Zyn::Util
