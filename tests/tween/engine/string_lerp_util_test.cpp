/*
 * Checks the typing effect for strings: how much of a text shows at a given progress, with
 * rich-text tags left out of the count and closed properly, and how a text tween blends two
 * strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/engine_fixture.h"
#include "tween/engine/movra_create.h"
#include "tween/engine/string_lerp_util.h"
#include "tween/engine/tween_values.h"

namespace Zyn::Movrakit {
namespace {

TEST(StringLerpUtil, TypesTheVisibleLengthAndKeepsTagsWhole) {
  struct Case {
    const char* text;
    float delta;
    bool rich;
    const char* expected;
  };
  // The visible length times the progress is rounded down: 5 * 0.5 = 2.5 shows 2. "bold word" has
  // 9 visible characters, so 0.25 gives 2.25, shown as "bo" plus its closing tag.
  const Case cases[] = {
      {"abcde", 0.5f, false, "ab"},
      {"abcde", 0.5f, true, "ab"},
      {"<b>bold</b> word", 0.5f, true, "<b>bold</b>"},
      {"<b>bold</b> word", 0.25f, true, "<b>bo</b>"},
      {"<#ff0000>red</color>", 1.f / 3, true, "<#ff0000>r</color>"},
      {"<b>ab</b>", 0.5f, false, "<b>a"},
      {"", 0.7f, true, ""},
      {"abc", -1, true, ""},
      {"abc", 2, false, "abc"},
      {"\xE4\xBD\xA0\xE5\xA5\xBD\xE5\x90\x97\xE5\x91\xA2", 0.5f, false,
       "\xE4\xBD\xA0\xE5\xA5\xBD"},  // never cuts inside one
  };
  for (const Case& c : cases) EXPECT_EQ(StringLerpUtil::Lerp(c.text, c.delta, c.rich), c.expected) << c.text;
  EXPECT_EQ(StringLerpUtil::GetLength("a>b<c>d", true), 8);
  EXPECT_EQ(StringLerpUtil::GetLength("<b>bold</b> word", true), 9);
}

TEST(StringLerpUtil, TheTextKindTypesTheEndInFrontOfTheShrinkingStart) {
  Testing::TestEngine engine;
  TweenString& tweener = Movra::Create<TweenString>();
  // 5 * 0.4 = 2 characters of the end, "wo", then 5 * 0.6 = 3 of the start, "hel".
  EXPECT_EQ(tweener.Evaluate("hello", "world", 0.4f), "wohel");
  EXPECT_EQ(tweener.Evaluate("hello", "world", 0), "hello");
  EXPECT_EQ(tweener.Evaluate("hello", "world", 1.3f), "world");
}

}  // namespace
}  // namespace Zyn::Movrakit
