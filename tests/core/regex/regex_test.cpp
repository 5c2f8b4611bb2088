/*
 * Checks the regex engine through its public calls: matching, replacing, splitting, escaping,
 * error reports and cached use from several threads. Offsets and lengths count UTF-8 bytes and
 * have UTF-16 counterparts, so some inputs mix Chinese text, emoji and broken bytes to make the
 * two differ. Several tests loop over a table and stream the pattern into the failure message,
 * which tells a failing row apart. The tests build their own Regex objects, except the last, which
 * gets them from Regex::Cached.
 */
#include "core/regex/regex.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/errors.h"

namespace Core {
namespace {

// Reduces matches to their texts, in match order, so that a whole result can be compared with one
// literal list.
std::vector<std::string> Texts(const std::vector<Match>& matches) {
  std::vector<std::string> texts;
  for (const Match& match : matches) texts.push_back(match.Value());
  return texts;
}

TEST(Regex, GroupsByNumberAndName) {
  Regex price("(?<amount>\\d+)(元|块)");
  Match match = price.Match("价格: 12元, 34块");
  ASSERT_TRUE(match.Success());
  EXPECT_EQ(match.Value(), "12元");
  EXPECT_EQ(match.Index(), 8u);  // bytes: two Chinese characters, a colon and a blank
  EXPECT_EQ(match.Length(), 5u);
  EXPECT_EQ(match.Utf16Index(), 4);
  EXPECT_EQ(match.Utf16Length(), 3);
  // Group 0 is the whole match, so two pairs of parentheses give three groups. Group 3 below is
  // one past the end, and asking for it yields a failed group, not an exception.
  EXPECT_EQ(match.GroupCount(), 3);
  EXPECT_EQ(match.Group(1).Value(), "12");
  EXPECT_EQ(match.Group("amount").Value(), "12");
  EXPECT_EQ(match.Group(2).Value(), "元");
  EXPECT_FALSE(match.Group(3).Success());
  EXPECT_FALSE(match.Group("missing").Success());
  EXPECT_EQ(price.GroupNumber("amount"), 1);

  // The b is absent in "xac", so group 1 takes no part in the match. It still keeps its number: c
  // remains group 2, at byte 2.
  Match optional = Regex("a(b)?(c)").Match("xac");
  EXPECT_FALSE(optional.Group(1).Success());
  EXPECT_EQ(optional.Group(1).Value(), "");
  EXPECT_EQ(optional.Group(2).Index(), 2u);

  EXPECT_FALSE(price.Match("none").Success());
  EXPECT_EQ(Texts(price.Matches("价格: 12元, 34块")), (std::vector<std::string>{"12元", "34块"}));
  // The second argument is the byte offset to start from. Starting at 1 skips the digit 1 and
  // leaves 2元, while 3 lies past the two bytes of "ab" and is refused.
  EXPECT_EQ(price.Match("12元 34块", 1).Value(), "2元");
  EXPECT_THROW(price.Match("ab", 3), ArgumentOutOfRangeError);
  // Groups outlive the input they came from.
  Group kept = Regex("\\w+").Match(std::string("temporary text")).Group(0);
  EXPECT_EQ(kept.View(), "temporary");
}

// After an empty match the search must step forward, or it would never end. The step is one whole
// character: in "中b" the empty matches sit at bytes 0, 3 and 4, where single-byte steps would give
// five of them. Each broken byte in the last row counts as one character, hence matches at 0, 1
// and 2.
TEST(Regex, EmptyMatchesMoveOnByOneCharacter) {
  struct Case {
    const char* pattern;
    const char* input;
    std::vector<std::string> matches;
  } cases[] = {
      {"a*", "baaa", {"", "aaa", ""}},    {"x*", "中b", {"", "", ""}},    {"a??", "a", {"", ""}},
      {"\\b", "ab cd", {"", "", "", ""}}, {"", "\xff\xfe", {"", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Texts(Regex(c.pattern).Matches(c.input)), c.matches) << c.pattern;
}

TEST(Regex, Replace) {
  struct Case {
    const char* pattern;
    const char* replacement;
    const char* output;
  } cases[] = {
      {"(\\w+)@(\\w+)", "$2 at $1", "b at a, d at c"},
      {"(?<user>\\w+)@(?<host>\\w+)", "${host}/${user}", "b/a, d/c"},
      {"(\\w+)@", "${1}_", "a_b, c_d"},
      {"@", "$$", "a$b, c$d"},
      {"\\w@\\w", "[$&]", "[a@b], [c@d]"},
      {"(\\w)@", "$10", "$10b, $10d"},
      {"(\\w)@", "$9 ${nope} $", "$9 ${nope} $b, $9 ${nope} $d"},
      {", ", "$`|$'", "a@ba@b|c@dc@d"},
      {"(a)|(c)", "<$+>", "<>@b, <c>@d"},
  };
  // A reference to a group that does not exist stays in the output as written: with one group, $10
  // is neither group 10 nor group 1 followed by a 0. $` and $' insert the text before and after
  // the match. $+ inserts the last group, which is empty where the a matched and the c did not.
  for (const Case& c : cases) {
    EXPECT_EQ(Regex(c.pattern).Replace("a@b, c@d", c.replacement), c.output) << c.pattern << " " << c.replacement;
  }
  // The limit counts replacements from the left, so the 3 stays.
  EXPECT_EQ(Regex("\\d").Replace("1 2 3", "#", 2), "# # 3");
  EXPECT_EQ(Regex("\\d+").Replace("7 and 12", [](const Match& m) { return std::to_string(std::stoi(m.Value()) * 2); }),
            "14 and 24");
  // The empty matches at 0, 1 and 2 each insert a dash, and the letters between them are copied.
  EXPECT_EQ(Regex("x*").Replace("ab", "-"), "-a-b-");
}

TEST(Regex, Split) {
  struct Case {
    const char* pattern;
    const char* input;
    int count;
    std::vector<std::string> pieces;
  } cases[] = {
      {"\\W", "Hello, world", 0, {"Hello", "", "world"}},
      {"(-)|(\\+)", "a-b+c", 0, {"a", "-", "b", "+", "c"}},
      {",", "no commas", 0, {"no commas"}},
      {",", "a,b,c", 2, {"a", "b,c"}},
      {",", "a,b,c", 1, {"a,b,c"}},
      {",", "", 0, {""}},
  };
  // A count of 0 means no limit; otherwise the last piece keeps the rest unsplit, as in "b,c".
  // Comma and blank are two separators in "Hello, world", hence the empty piece between them.
  // Captured separators join the pieces, but a group that took no part adds nothing.
  for (const Case& c : cases) EXPECT_EQ(Regex(c.pattern).Split(c.input, c.count), c.pieces) << c.pattern;
  EXPECT_THROW(Regex(",").Split("a", -1), ArgumentOutOfRangeError);
}

TEST(Regex, SyntaxAndOptions) {
  struct Case {
    const char* pattern;
    RegexOptions options;
    const char* input;
    bool matches;
  } cases[] = {
      {"(?<=\\$)\\d+", RegexOptions::None, "cost $42", true},
      {"(?<!\\$)\\b\\d+", RegexOptions::None, "cost $42", false},
      {"^(?=.*\\d)(?=.*[a-z])(?=.*[A-Z]).{8,18}$", RegexOptions::None, "abcDEF12", true},
      {"^[\\u4e00-\\u9fa5]$", RegexOptions::None, "中", true},
      {"^[\\u4e00-\\u9fa5]$", RegexOptions::None, "中\n", true},
      {"^[\\u4e00-\\u9fa5]$", RegexOptions::None, "中文", false},
      {"[^\\x00-\\xff]", RegexOptions::None, "abc", false},
      {"[^\\x00-\\xff]", RegexOptions::None, "ab中", true},
      {"^\\d+$", RegexOptions::None, "٣٤", true},  // digits of any script
      {"^\\x{1F600}\\u00e9\\\\u0041$", RegexOptions::None, "😀é\\u0041", true},
      {"\\Q\\u0041\\E", RegexOptions::None, "\\u0041", true},
      {"<(\\S*?)[^>]*>.*?</\\1>", RegexOptions::None, "<b>bold</b>", true},
      {"HELLO", RegexOptions::None, "hello", false},
      {"HELLO", RegexOptions::IgnoreCase, "hello", true},
      {"^b", RegexOptions::None, "a\nb", false},
      {"^b$", RegexOptions::Multiline, "a\nb\nc", true},
      {"a.b", RegexOptions::None, "a\nb", false},
      {"a.b", RegexOptions::Singleline, "a\nb", true},
      {"a b # comment", RegexOptions::IgnorePatternWhitespace, "ab", true},
      {"a.c", RegexOptions::None,
       "a\xff"
       "c",
       false},  // broken UTF-8 never matches, and does no harm
  };
  // Classes work on code points, not bytes, so the three bytes of 中 match as one character. $ also
  // matches before a final newline, which is why "中\n" passes. A doubled backslash is an escape of
  // its own, so a u0041 after it stays plain text.
  for (const Case& c : cases) EXPECT_EQ(Regex(c.pattern, c.options).IsMatch(c.input), c.matches) << c.pattern;

  // Plain parentheses do not capture under this option, which leaves the whole match and n.
  EXPECT_EQ(Regex("(a)(?<n>b)(c)", RegexOptions::ExplicitCapture).GroupCount(), 2);
  // The literal is split because a hex escape takes in all hex digits that follow it, so the b
  // would become part of the escape.
  EXPECT_EQ(Texts(Regex(".").Matches("a\xff"
                                     "b")),
            (std::vector<std::string>{"a", "b"}));
  // Look-behind sees the text before the start.
  EXPECT_EQ(Regex("(?<=a)b").Match("ab", 1).Index(), 1u);
}

TEST(Regex, BadPatternsRaiseWithTheReason) {
  for (const char* bad : {"(abc", "[a-", "a{2,1}", "(?<n>a)(?<n>b)", "\\"}) {
    try {
      Regex regex(bad);
      // Reached only when the constructor accepts the bad pattern.
      ADD_FAILURE() << bad;
    } catch (const ArgumentError& error) {
      EXPECT_NE(error.Message().find(bad), std::string::npos) << error.Message();
      EXPECT_EQ(error.Parameter(), "pattern");
    }
  }
  try {
    // The position refers to the pattern as the caller wrote it: two escapes of six characters and
    // the four of "(abc" make 16, the end of the pattern.
    Regex regex("\\u4e00\\u4e01(abc");
  } catch (const ArgumentError& error) {
    EXPECT_NE(error.Message().find("at 16: missing closing parenthesis"), std::string::npos) << error.Message();
  }
}

TEST(Regex, EscapeMatchesOnlyItself) {
  for (const char* text : {"a.b*c", "1+1=2?", "(x|y)", "[^$]{2}", "\\d # \t\n", "价格 $5.00"}) {
    std::string escaped = Regex::Escape(text);
    EXPECT_TRUE(Regex("^" + escaped + "$").IsMatch(text)) << escaped;
    // Under this option unescaped blanks and # would drop out of the pattern, so Escape has to
    // cover them as well as the operators.
    EXPECT_TRUE(Regex("^" + escaped + "$", RegexOptions::IgnorePatternWhitespace).IsMatch(text)) << escaped;
  }
  EXPECT_EQ(Regex::Escape("a.b c"), "a\\.b\\ c");
}

TEST(Regex, CachedPatternsServeManyThreads) {
  EXPECT_EQ(Regex::Cached("\\d+").Pattern(), "\\d+");
  EXPECT_EQ(Regex::Cached("a", RegexOptions::IgnoreCase).Options(), RegexOptions::IgnoreCase);
  std::vector<std::thread> threads;
  // One slot per thread, sized before the threads start: each thread writes its own element and
  // the vector never reallocates, so no lock is needed.
  std::vector<int> counts(4);
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop changes it while the threads run.
    threads.emplace_back([t, &counts] {
      for (int i = 0; i < 200; ++i) counts[t] += static_cast<int>(Regex::Cached("\\d+").Matches("1 22 333").size());
    });
  }
  // The counts may be read only after the joins. Each thread finds 3 matches in each of 200
  // rounds, hence 600.
  for (std::thread& thread : threads) thread.join();
  for (int count : counts) EXPECT_EQ(count, 600);
}

}  // namespace
}  // namespace Core
