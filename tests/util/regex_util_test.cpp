/*
 * Runs a table of texts against the ready-made patterns and compares whether each one matches.
 * Every pattern is reached through a function that returns a shared regex by reference, so the
 * table stores function pointers and calls them in the loop.
 */
#include "util/regex_util.h"

#include <gtest/gtest.h>

namespace Zyn::Util {
namespace {

using namespace RegexUtil;

TEST(RegexUtil, PatternsMatchWhatTheyName) {
  // One row pairs a pattern with a text and the expected outcome; add rows in both directions,
  // because a pattern that accepts everything would pass the true rows alone.
  struct Case {
    const Core::Regex& (*regex)();
    const char* text;
    bool matches;
  };
  // IsMatch looks for a match anywhere, so only the pattern's own anchors demand the whole text:
  // "ab12" passes for RegexNumber, while "13" fails for RegexMonth although it contains a valid
  // "1". Matching goes by characters, not bytes: U+00FF takes two bytes in UTF-8 and still does
  // not count as double-byte.
  const Case cases[] = {
      {RegexNumber, "ab12", true},
      {RegexNumber, "ab", false},
      {RegexXml, "my-config.xml", true},
      {RegexXml, "Settings.XmL", true},
      {RegexXml, "config\\.xml", false},
      {RegexXml, "configxml", false},
      {RegexHtml, "<b>bold</b>", true},
      {RegexHtml, "<br /> ", true},
      {RegexHtml, "plain", false},
      {RegexPhoneNumber, "13812345678", true},
      {RegexPhoneNumber, "12812345678", false},
      {RegexDoubleByte, "abc\u00ff", false},
      {RegexDoubleByte, "ab扫", true},
      {RegexSpaceLine, "a\n  \rb", true},
      {RegexDate, "2026-3-1 and more", true},
      {RegexDate, "26-3-1", false},
      {RegexMonth, "09", true},
      {RegexMonth, "13", false},
      {RegexDay, "31", true},
      {RegexDay, "32", false},
      {RegexID, "a_b12", true},
      {RegexID, "1abcd", false},
      {RegexPwd, "a12345", true},
      {RegexPwd, "a1234", false},
      {RegexPwdStrong, "Abcdefg1", true},
      {RegexPwdStrong, "abcdefg1", false},
      {RegexDomainName, "www.example.com", true},
      {RegexDomainName, "example.com.", true},
      {RegexDomainName, "localhost", false},
      {RegexDomainName, "a/.b", false},
      {RegexEmail, "a.b+c@mail.example.org", true},
      {RegexEmail, "nobody.example.org", false},
      {RegexUrl, "https://example.org/x?y", true},
      {RegexUrl, "example.org", false},
      {RegexIpV4, "192.168.0.255", true},
      {RegexIpV4, "256.1.1.1", false},
      {RegexIpV6, "0:0:0:0:0:ffff:192.168.1.1", true},
      {RegexIpV6, "192.168.1.1", false},
      {RegexIpV4OrV6, "10.0.0.1", true},
      {RegexIpV4OrV6, "0:0:0:0:0:ffff:10.0.0.1", true},
      {RegexIpV4OrV6, "10.0.0", false},
      {RegexQQ, "10000", true},
      {RegexQQ, "0999", false},
      {RegexChinese, "扫", true},
      {RegexChinese, "扫地", false},
      {RegexChinese, "a", false},
      {RegexTelephone, "14712345678", true},
      {RegexTelephone, "14612345678", false},
      {RegexPhone, "010-12345678", true},
      {RegexPhone, "0755-1234567", true},
      {RegexPostCode, "100080", true},
      {RegexPostCode, "1000800", false},
      {RegexChineseID, "123456789012345", true},
      {RegexChineseID, "12345678901234", false},
      {RegexChineseIDShort, "1234567x", true},
      {RegexChineseIDShort, "123456", false},
  };
  // A failure prints the pattern and the text, as the line number is the same for all rows.
  for (const Case& c : cases)
    EXPECT_EQ(c.regex().IsMatch(c.text), c.matches) << c.regex().Pattern() << " on " << c.text;
}

TEST(RegexUtil, SpacesAtTheEnds) {
  // Both ends are trimmed in one Replace, so the pattern has to match more than once.
  EXPECT_EQ(RegexSpaceAtStartOrEnd().Replace("  trimmed \t", ""), "trimmed");
  // Alternation binds weakest, so anchors inside either half apply to that half only.
  EXPECT_EQ(RegexIpV4OrV6().Pattern(), RegexIpV4().Pattern() + "|" + RegexIpV6().Pattern());
}

}  // namespace
}  // namespace Zyn::Util
