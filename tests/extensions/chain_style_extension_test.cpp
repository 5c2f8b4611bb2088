/*
 * Checks helpers that write loops, branches and switches as calls on a value, along with
 * validation, null and equality tests, and composed functions. The loop and branch tests gather
 * their effects in a list, a counter or a string, so one comparison proves both what ran and in
 * which order. A switch passes a chain object from Switch through Case to Default, and a match
 * normally closes it for the calls that follow. Validation works in a similar way: the first call
 * turns a value into a result, and later calls add their messages to it.
 */
#include "extensions/chain_style_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/t_extension.h"
#include "extensions/validate_extension.h"

namespace Zyn::Extension {
namespace {

using namespace ChainStyleExtension;

TEST(ChainStyleExtension, LoopsAndTests) {
  std::vector<int> seen;
  auto record = [&](int i) { seen.push_back(i); };
  int x = 0;
  EXPECT_EQ(&For(x, 0, 10, 3, record), &x);
  For(x, 2, record);
  For(x, 3, 3, record);
  // The stepped loop stops before 10 and gives 0, 3, 6, 9. The loop with only an end counts 0, 1,
  // and the one from 3 to 3 adds nothing.
  EXPECT_EQ(seen, (std::vector<int>{0, 3, 6, 9, 0, 1}));
  // A step of 0 would never reach the end, so it is an error as soon as there is a range to walk.
  EXPECT_THROW(For(x, 0, 1, 0, record), Core::ArgumentOutOfRangeError);
  For(x, 1, 0, 0, record);  // nothing to walk: no error

  int counter = 0;
  While(
      counter, [](int c) { return c < 3; }, [](int& c) { ++c; });
  EXPECT_EQ(counter, 3);
  // The body runs once before the condition is asked, and the listed actions run after it: (3 + 1)
  // * 2 = 8. The other order would give 7.
  DoWhile(
      counter, [] { return false; }, [](int& c) { ++c; }, std::vector{Core::ActionOf<int&>([](int& c) { c *= 2; })});
  EXPECT_EQ(counter, 8);
  While(
      counter, [] { return false; }, [](int& c) { ++c; });
  EXPECT_EQ(counter, 8);

  std::string log;
  If(
      5, [](int v) { return v > 3; }, [&] { log += "big "; });
  // When the test fails, the second action runs and receives the value itself, which adds "5" to
  // the log.
  If(
      5, [](int v) { return v > 9; }, [&] { log += "huge "; }, [&](int v) { log += std::to_string(v); });
  If(
      5, [] { return true; }, [&](bool result) { log += result ? " yes" : " no"; });
  If(
      std::string("s"), [] { return false; },
      [&](const std::string& s, bool result) { log += " " + s + (result ? "1" : "0"); });
  EXPECT_EQ(log, "big 5 yes s0");
  // The condition is true, so the empty action would have to be called, and that throws.
  EXPECT_THROW(If(
                   1, [] { return true; }, Core::Action()),
               Core::NullReferenceError);
  EXPECT_EQ(Do(std::string("t"), [&](std::string& s) { s += "!"; }), "t!");
}

TEST(ChainStyleExtension, SwitchBreaksOnTheFirstMatchUnlessTold) {
  std::vector<int> shown;
  const Core::ActionOf<int> show = [&](int value) { shown.push_back(value); };
  // The nesting reads from the inside out: Switch, Case 1, Case 2, Default. For 1 only 10 is
  // shown; 3 matches neither case and falls to the default 0.
  auto grade = [&](int g) { Default(Case(Case(Switch(g, show), 1, 10), 2, 20), 0); };
  grade(1);
  grade(3);
  EXPECT_EQ(shown, (std::vector<int>{10, 0}));
  shown.clear();
  // The last argument false keeps the chain open after a match, so Default still runs and shows 2
  // after 1.
  auto chain = Case(
      Switch(std::string("ab"), show), [](const std::string& s) { return s.size() == 2; }, 1, false);
  ASSERT_TRUE(chain);
  Default(chain, 2);
  EXPECT_EQ(shown, (std::vector<int>{1, 2}));
  // This Switch compares the cases with the selected size, not with the string, so the case value
  // is a size_t.
  auto sized = Switch(
      std::string("abc"), [](const std::string& s) { return s.size(); }, show);
  Case(sized, size_t{3}, 7);
  EXPECT_EQ(shown.back(), 7);
}

TEST(ValidateExtension, CollectsTheMessagesOfFailedChecks) {
  auto result = ValidateExtension::Validate(
      5, [](int v) { return v > 10; }, "m");
  EXPECT_EQ(result.ErrorsArray(), std::vector<std::string>{"m"});
  // The result still carries the value 5. The check 5 > 1 passes and adds no message, so only "m"
  // and "n" remain, in the order of the calls.
  ValidateExtension::Validate(
      result, [](int v) { return v > 1; }, "passes");
  ValidateExtension::Validate(
      result, [](int v) { return v < 0; }, "n");
  EXPECT_EQ(result.ErrorsList(), (std::vector<std::string>{"m", "n"}));
}

TEST(TExtension, MissingValuesAndEquality) {
  EXPECT_TRUE(TExtension::IsNull(std::shared_ptr<int>()));
  // Zero is an ordinary value; only things that can be empty, such as a null pointer, count as
  // null.
  EXPECT_TRUE(TExtension::IsNotNull(0));
  EXPECT_FALSE(TExtension::EqualsAny(3, std::vector<int>{}));
  EXPECT_TRUE(TExtension::EqualsNone(3, {1, 2}));
  EXPECT_TRUE(TExtension::EqualsAny(2, {1, 2}));
  // A null value on the left throws instead of comparing as unequal.
  EXPECT_THROW(TExtension::EqualsAny(std::shared_ptr<int>(), {std::make_shared<int>(1)}), Core::NullReferenceError);

  // The first function runs first: 4 * 2 = 8, which then becomes the text.
  auto twiceThenText = FuncExtension::Compose([](int v) { return v * 2; }, [](int v) { return std::to_string(v); });
  EXPECT_EQ(twiceThenText(4), "8");
  int total = 0;
  // Every action in the list gets the same arguments: 3 * 4 = 12, then 3 more, makes 15.
  ActionExtension::Invoke(
      std::vector<Core::ActionOf<int, int>>{[&](int a, int b) { total += a * b; }, [&](int a, int) { total += a; }}, 3,
      4);
  EXPECT_EQ(total, 15);
}

}  // namespace
}  // namespace Zyn::Extension
