/*
 * Pins down the text helpers with fixed pairs of input and result, from number parsing and cutting
 * to regular expressions, encodings and files. Positions and lengths count UTF-16 units although
 * the texts are held as UTF-8, which is why many inputs mix Chinese characters, accents and emoji.
 * Most helpers take a text and return a new value, so the expectations are independent of each
 * other. Two tests depend on order: number parsing follows a current format that can be replaced,
 * and the file test writes, rewrites and deletes one note in a temporary folder.
 */
#include "extensions/string_extension.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/text/number_format.h"
#include "extensions/char_extension.h"
#include "extensions/enumerable_extension.h"
#include "support/paths.h"

namespace Zyn::Extension {
namespace {

using namespace StringExtension;
using Texts = std::vector<std::string>;

TEST(StringExtension, BlankTestsTakeAbsentText) {
  EXPECT_TRUE(IsNullOrEmpty(std::optional<std::string>()));
  EXPECT_TRUE(IsNullOrEmpty(""));
  // U+3000 is the ideographic space, so the check must know Unicode white space and not just the
  // ASCII kind.
  EXPECT_TRUE(IsEmptyOrWhiteSpace(" \t\u3000\n"));
  EXPECT_FALSE(IsEmptyOrWhiteSpace(" a "));
  // An absent text takes the default just as a blank one would, so callers need no test of their
  // own before the call.
  EXPECT_EQ(IfEmptyOrWhiteSpace(std::optional<std::string>(), "d"), "d");
  EXPECT_EQ(IfEmptyOrWhiteSpace(std::string("x"), "d"), "x");
}

TEST(StringExtension, NumbersInTheDevicesFormat) {
  EXPECT_EQ(AsInt("42"), 42);
  EXPECT_EQ(AsInt(" 42 "), 42);
  // A fraction is refused as badly formed and is not rounded or cut to 4.
  EXPECT_THROW(AsInt("4.2"), Core::FormatError);
  EXPECT_THROW(AsInt(""), Core::FormatError);
  // Well formed but above 32767, the largest 16-bit value, hence an overflow error and not a
  // format error.
  EXPECT_THROW(AsShort("40000"), Core::OverflowError);
  EXPECT_FALSE(IsLong("x"));
  // Parentheses mark a negative number, as in accounting.
  EXPECT_EQ(AsFloat("(1.5)"), -1.5f);
  EXPECT_EQ(AsFloat("1,000.5"), 1000.5f);
  // The test is stricter than the conversion: this text was converted to -1.5 above. A false
  // result therefore does not mean that AsFloat would throw.
  EXPECT_FALSE(IsFloat("(1.5)"));
  EXPECT_TRUE(IsDouble("1e3"));
  // An exponent is accepted for a double but not for a decimal.
  EXPECT_FALSE(IsDecimal("1e3"));
  EXPECT_EQ(AsDecimal("12.50-"), Core::Decimal::Parse("-12.5"));

  // Swaps the roles of point and comma, so "1.000,25" reads as 1000.25. This comes last in the
  // test because the expectations above it need the point as decimal separator.
  Core::NumberFormat german;
  german.decimalSeparator = ",";
  german.groupSeparator = ".";
  Core::NumberFormat::SetCurrent(german);
  EXPECT_EQ(AsDouble("1.000,25"), 1000.25);
}

TEST(StringExtension, CutsCountUtf16UnitsAndNeverSplitACharacter) {
  // The limit applies to the kept text alone: three units stay and the suffix is added on top,
  // giving six. A text of exactly the limit gets no suffix.
  EXPECT_EQ(TrimToMaxLength("abcdef", 3, "..."), "abc...");
  EXPECT_EQ(TrimToMaxLength("abc", 3, "..."), "abc");
  EXPECT_EQ(Left("abc", 2), "ab");
  EXPECT_EQ(Right("abc", 1), "c");
  // For Left a count equal to the length is already out of range.
  EXPECT_THROW(Left("abc", 3), Core::ArgumentOutOfRangeError);
  EXPECT_THROW(Right("abc", -1), Core::ArgumentOutOfRangeError);
  // Two units are two characters here but six bytes of UTF-8, so a cut by bytes would break the
  // text.
  EXPECT_EQ(Left("中文字", 2), "中文");
  EXPECT_EQ(Right("a\U0001F600", 2), "\U0001F600");  // one character, two units
  // A negative start is taken as 0, whereas a start beyond the end throws.
  EXPECT_EQ(Substring("abc", -1), "abc");
  EXPECT_EQ(Substring("abc", 1), "bc");
  EXPECT_THROW(Substring("abc", 4), Core::ArgumentOutOfRangeError);
  // Unlike Left and Right, a count larger than the text is accepted and removes everything.
  EXPECT_EQ(RemoveRight("abc", 5), "");
  EXPECT_EQ(RemoveLeft("abc", 1), "bc");
  // Three fill characters are needed; the odd one goes to the left, giving two before and one
  // after.
  EXPECT_EQ(PadBoth("ab", 5, U'*'), "**ab*");
  // The last argument allows cutting to the width. Without it a text that is already longer comes
  // back whole.
  EXPECT_EQ(PadBoth("abc", 2, U'*', true), "ab");
  EXPECT_EQ(PadBoth("abc", 2, U'*'), "abc");
}

TEST(StringExtension, Searches) {
  // Reaches from the first opening mark to the last closing one, so inner marks stay in the
  // result.
  EXPECT_EQ(Between("[a] x [b]", "[", "]"), "a] x [b");
  EXPECT_EQ(Between("[]", "[", "]"), "");
  EXPECT_EQ(Before("key=value", "="), "key");
  EXPECT_EQ(Before("key", "="), "");
  // Searches for the last separator and trims what follows: " c " becomes "c". With the first
  // separator the result would be "b= c".
  EXPECT_EQ(After("a=b= c ", "="), "c");
  EXPECT_EQ(After("a=", "="), "");
  EXPECT_TRUE(ContainsAny("abc", {"z", "b"}));
  EXPECT_FALSE(ContainsAll("abc", {"a", "z"}));
  EXPECT_TRUE(ContainsAll("abc", {"a", "c"}));
  // Ignoring case also works beyond ASCII, here for Ä and ä.
  EXPECT_TRUE(Contains("ÄBC", "äb", StringComparison::OrdinalIgnoreCase));
  EXPECT_FALSE(Contains("ABC", "ab", StringComparison::Ordinal));
  EXPECT_TRUE(EqualsAny("Abc", StringComparison::InvariantCultureIgnoreCase, Texts{"x", "aBC"}));
  EXPECT_TRUE(In("b", {"a", "b"}));
}

TEST(StringExtension, LinesAndWords) {
  struct Case {
    const char* text;
    int lines;
  };
  // A carriage return with a line feed is one break, and a lone carriage return is one too. A
  // break at the end opens a further line: "a\rb\n" has two breaks and so three lines.
  for (const Case c : {Case{"", 0}, {"a", 1}, {"a\nb", 2}, {"a\r\nb", 2}, {"a\rb\n", 3}, {"\r\n\r\n", 3}}) {
    EXPECT_EQ(GetLines(c.text), c.lines) << c.text;
  }
  // Lines count from 0, and without a number of lines the result runs to the end.
  EXPECT_EQ(SubStringWithLine("a\nbb\nccc", 1), "bb\nccc");
  EXPECT_EQ(SubStringWithLine("a\nbb\nccc", 0, 2), "a\nbb");
  EXPECT_EQ(SubStringWithLine("a--b--c", 2, 1, "--"), "c");
  try {
    SubStringWithLine("a\nb", 1, 2);
    FAIL();
  } catch (const Core::IndexOutOfRangeError& error) {
    EXPECT_STREQ(error.what(), "startLine = 1,\tlines = 2,\t Line Count : 2.");
  }
  EXPECT_THROW(SubStringWithLine("a\nb", 2), Core::ArgumentOutOfRangeError);
  EXPECT_THROW(SubStringWithLine("", 0), Core::NullReferenceError);

  // Comma and space each separate words, which leaves an empty word between them and puts "world"
  // at index 2.
  EXPECT_EQ(GetWords("Hello, world"), (Texts{"Hello", "", "world"}));
  EXPECT_EQ(GetWordByIndex("Hello, world", 2), "world");
  EXPECT_THROW(GetWordByIndex("Hello", 1), Core::IndexOutOfRangeError);
  EXPECT_EQ(ReverseLine("a\nb\nc"), "c\nb\na");
  // Reverses whole characters. Swapping the two units of the emoji would produce invalid text.
  EXPECT_EQ(Reverse("ab中\U0001F600"), "\U0001F600中ba");
}

TEST(StringExtension, BuildsAndReplaces) {
  EXPECT_EQ(Join(", ", std::vector<double>{1.5, 2}), "1.5, 2");
  EXPECT_EQ(Join("-", Texts{"a", "b"}), "a-b");
  EXPECT_EQ(ConcatWith("a", {"b", "c"}), "abc");
  EXPECT_EQ(EnsureStartsWith("png", "."), ".png");
  EXPECT_EQ(EnsureEndsWith("a/", "/"), "a/");
  EXPECT_EQ(Repeat("ab", 3), "ababab");
  EXPECT_EQ(Repeat("x", 0), "");
  EXPECT_THROW(Repeat("x", -1), Core::ArgumentOutOfRangeError);
  EXPECT_EQ(Repeat("", -1), "");
  EXPECT_EQ(Remove("a-b_c", {U'-', U'_'}), "abc");
  EXPECT_EQ(Remove("aXbYc", {"X", "Y"}), "abc");
  EXPECT_EQ(ReplaceAll("a1b2", {"1", "2"}, "#"), "a#b#");
  // Old and new texts are paired by position, so the two lists must match in length; two old texts
  // with one new text throw below.
  EXPECT_EQ(ReplaceAll("a1b2", {"1", "2"}, {"one", "two"}), "aonebtwo");
  EXPECT_EQ(ReplaceAll("ab", {"a"}, [](std::string_view old) { return std::string(old) + "!"; }), "a!b");
  EXPECT_THROW(ReplaceAll("ab", {"a", "b"}, {"x"}), Core::ArgumentOutOfRangeError);
  EXPECT_THROW(ReplaceAll("ab", {""}, "x"), Core::ArgumentError);
  EXPECT_EQ(Format("{0:F2}|{1}", 3.14159, "x"), "3.14|x");
}

TEST(StringExtension, LetterCaseAndWords) {
  EXPECT_EQ(ToUpperFirstLetter("  "), "");
  EXPECT_EQ(ToUpperFirstLetter("hello world"), "Hello world");
  EXPECT_EQ(ToUpperFirstLetter("éa"), "Éa");
  // A word written entirely in capitals is kept as it is, other words are lowered after their
  // first letter, and an apostrophe does not begin a new word.
  EXPECT_EQ(ToTitleCase("hello wORLD NASA don't"), "Hello World NASA Don't");
  // The ending decides: "bus", "dish" and "hero" take "es", and "city" trades its y for "ies". A
  // phrase is changed at its end, not at its first noun.
  for (auto [singular, plural] : {std::pair{"box", "boxs"},
                                  {"bus", "buses"},
                                  {"city", "cities"},
                                  {"day", "daies"},
                                  {"hero", "heroes"},
                                  {"cup of tea", "cup of teas"},
                                  {"dish", "dishes"}}) {
    EXPECT_EQ(ToPlural(singular), plural);
  }
  EXPECT_EQ(SpaceOnUpper("HelloWorld"), "Hello World");
  // In a run of capitals the last one belongs to the word that follows, so the space falls before
  // the P and not between X, M and L.
  EXPECT_EQ(SpaceOnUpper("XMLParser"), "XML Parser");
  EXPECT_EQ(SpaceOnUpper("Item2Count"), "Item 2 Count");
  EXPECT_TRUE(CharExtension::IsPunctuation(u'，'));
  EXPECT_TRUE(CharExtension::IsLetter(u'中'));
  EXPECT_TRUE(CharExtension::IsSymbol(u'+'));
  EXPECT_TRUE(CharExtension::IsHighSurrogate(u'\xD83D'));
  // Half of a surrogate pair has no letter category of its own, whatever character the pair would
  // form.
  EXPECT_FALSE(CharExtension::IsLetter(u'\xD83D'));
  // Unicode has no simple one-character capital for ß, so a function that returns a single
  // character gives it back unchanged.
  EXPECT_EQ(CharExtension::ToUpper(u'ß'), u'ß');
  EXPECT_EQ(CharExtension::ToLower(U'Ω'), U'ω');
}

TEST(StringExtension, RegularExpressionsAndWildcards) {
  EXPECT_TRUE(IsChinese("中"));
  // A final line break is tolerated, while a second character is not.
  EXPECT_TRUE(IsChinese("中\n"));
  EXPECT_FALSE(IsChinese("中文"));
  // One digit anywhere is enough, and digits of other scripts count as well.
  EXPECT_TRUE(IsNumber("a1"));
  EXPECT_TRUE(IsNumber("a٣"));
  EXPECT_FALSE(IsNumber(""));
  EXPECT_EQ(Match("ab12cd", "\\d+"), "12");
  EXPECT_EQ(Match("abcd", "\\d+"), "");
  EXPECT_EQ(ReplaceWith("a1b22", "(\\d+)", "<$1>"), "a<1>b<22>");
  EXPECT_EQ(SplitWith("a,b;c", "[,;]"), (Texts{"a", "b", "c"}));
  // The values are listed twice below, so walking them must start over each time and not use them
  // up.
  const auto values = MatchValues("x1y22", "\\d+");
  EXPECT_EQ(IEnumerableExtension::ToList(values), (Texts{"1", "22"}));
  EXPECT_EQ(IEnumerableExtension::ToList(values).size(), 2u);

  struct Case {
    const char* value;
    const char* pattern;
    bool like;
  };
  // A star stands for any run of characters, including none, so "ab*" fits "ab". The pattern must
  // cover the whole value: "ab" does not fit "abc", and "*c*d" fails because no d follows the c.
  for (const Case c : {Case{"abc", "a*c", true},
                       {"abc", "*", true},
                       {"abc", "abc*", true},
                       {"abc", "*b*", true},
                       {"abc", "*c*d", false},
                       {"ab", "ab*", true},
                       {"ab", "abc", false},
                       {"abc", "ab", false},
                       {"", "a", false},
                       {"a", "", false}}) {
    EXPECT_EQ(IsLike(c.value, c.pattern), c.like) << c.value << " " << c.pattern;
  }
  EXPECT_TRUE(IsLikeAny("abc", {"x*", "a*"}));
}

TEST(StringExtension, IdentifiersEncodingsAndMarkup) {
  const Core::Guid guid = ToGuid("{01234567-89ab-cdef-0123-456789abcdef}");
  // Braces, hyphens and letter case do not affect the value, so every accepted form compares
  // equal.
  EXPECT_EQ(ToGuid("0123456789abcdef0123456789ABCDEF"), guid);
  EXPECT_EQ(ToGuid("{0x01234567,0x89ab,0xcdef,{0x01,0x23,0x45,0x67,0x89,0xab,0xcd,0xef}}"), guid);
  EXPECT_THROW(ToGuid("0123"), Core::FormatError);
  EXPECT_EQ(ToGuidSafe("nonsense"), Core::Guid());
  // The safe variant returns the given fallback where the plain one would throw.
  EXPECT_EQ(ToGuidSafe("", guid), guid);

  EXPECT_EQ(EncodeBase64("abc"), "YWJj");
  EXPECT_EQ(DecodeBase64("YWJj"), "abc");
  EXPECT_EQ(DecodeBase64("YQ=="), "a");
  EXPECT_THROW(DecodeBase64("YW*j"), Core::FormatError);
  // UTF-16 with the low byte first: U+00E9 becomes E9 00.
  EXPECT_EQ(GetBytes("é", Encoding::Unicode()), (std::vector<uint8_t>{0xE9, 0x00}));
  // Latin-1 has é but no Chinese characters, so 中 is replaced by a question mark.
  EXPECT_EQ(Encode("aé中", Encoding::UTF8(), Encoding::Latin1()), "aé?");
  for (const char* text : {"", "short", "中文 text repeated repeated repeated repeated"}) {
    EXPECT_EQ(Decompress(Compress(text)), text);
  }
  // The same text decodes as Base64 above, yet it is not compressed data, and the error type tells
  // the two failures apart.
  EXPECT_THROW(Decompress("YWJj"), Core::InvalidDataError);
  auto stream = ToStream("hi");
  EXPECT_EQ(stream->Length(), 2);

  // The number is the character code, 60 for the less-than sign. With the second argument set,
  // plain letters are written that way too, such as 97 for a.
  EXPECT_EQ(ToHtmlSafe("a<b"), "a&#60;b");
  EXPECT_EQ(ToHtmlSafe("ab", true), "&#97;&#98;");
  EXPECT_EQ(ToHtmlSafe("x y\n", false, true), "x&nbsp;y&#10;");
  EXPECT_EQ(ToHtmlSafe("\x1b"), "\x1b");
  EXPECT_EQ(ToHtmlSafe("  "), "");
}

TEST(StringExtension, FilesByPath) {
  // Must live until the end of the test, since all paths below lie inside it.
  const Testing::TemporaryFolder temporary;
  const std::string folder = CombinePath(temporary.Path(), "files");
  const std::string file = CombinePaths(folder, {"deep", "note.txt"});
  // A rooted second path replaces the first.
  EXPECT_EQ(CombinePath("a", "/b"), "/b");
  EXPECT_EQ(CombinePath("a/", ""), "a/");
  // Creates the missing parent along with the folder, which the next check on the parent confirms.
  CreateDirectory(CombinePath(folder, "deep"));
  EXPECT_TRUE(ExistDirectory(folder));
  WriteAllText("one\r\ntwo\rthree\n", file);
  EXPECT_TRUE(ExistFile(file));
  // All three kinds of line break divide the text, and the break at the end adds no fourth line.
  EXPECT_EQ(ReadAllLines(file), (Texts{"one", "two", "three"}));
  // 3 + 2 + 3 + 1 + 5 + 1 = 15: the breaks are written unchanged and no byte order mark is added.
  EXPECT_EQ(ReadAllBytes(file).size(), 15u);
  temporary.Write("files/deep/note.txt", "\xEF\xBB\xBFhi");
  EXPECT_EQ(ReadAllText(file), "hi");
  // The length is given because the text contains zero bytes, at which a plain literal would end.
  // The first two bytes mark little-endian UTF-16, and reading drops the mark.
  temporary.Write("files/deep/note.txt", std::string("\xFF\xFEh\0i\0", 6));
  EXPECT_EQ(ReadAllText(file), "hi");
  DeleteFile(file);
  EXPECT_FALSE(ExistFile(file));
  EXPECT_THROW(ReadAllText(file), Core::FileNotFoundError);
  DeleteDirectory(CombinePath(folder, "deep"));
  EXPECT_FALSE(ExistDirectory(CombinePath(folder, "deep")));
}

}  // namespace
}  // namespace Zyn::Extension
