/*
 * Checks a level curve that turns total experience into a level. The constructor prices each level
 * by feeding the previous price through a formula, and the level follows from the running sums of
 * those prices. SetLevel and ChangeExp both move NowExp, but in the checks here only ChangeExp
 * reports through OnLevelChanged.
 */
#include "util/data/level_value.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/errors.h"

namespace Zyn::Data {
namespace {

TEST(LevelValue, BuildsTheStepsFromTheFormula) {
  // The steps cost 100, 200 and 400, so levels 1, 2 and 3 start at 100, 300 and 700.
  LevelValue value(100, 3, "exp * 2");
  struct Case {
    int exp;
    int level;
  };
  for (const Case c :
       {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{299, 1}, Case{300, 2}, Case{699, 2}, Case{700, 3}, Case{5000, 3}}) {
    value.NowExp = c.exp;
    EXPECT_EQ(value.NowLevel(), c.level) << c.exp;
  }
  value.NowExp = 0;
  EXPECT_EQ(value.NowLevelGotExp(), -100);  // level 0 counts from level 1
  EXPECT_EQ(value.NowLevelFullExp(), 100);
  value.NowExp = 400;
  EXPECT_EQ(value.NowLevelGotExp(), 100);
  EXPECT_EQ(value.NowLevelFullExp(), 400);
  EXPECT_FLOAT_EQ(value.NowLevelExpRate(), 0.25f);
  EXPECT_EQ(value.NextLevelExp(), 300);
  EXPECT_EQ(value.MaxLevelExp(), 300);
  EXPECT_FALSE(value.IsMaxLevel());
  value.SetLevel(3);
  EXPECT_TRUE(value.IsMaxLevel());
  EXPECT_EQ(value.NowLevelFullExp(), 0);
  EXPECT_EQ(value.NextLevelExp(), 0);
  EXPECT_EQ(value.NowLevelExpRate(), 0);
  // Asking for level 0 lands on the start of level 1, not on zero experience.
  value.SetLevel(0);
  EXPECT_EQ(value.NowExp, 100);

  // "level" is replaced after "exp", in the text with the step already put in.
  LevelValue byLevel(10, 4, "exp + level * 10");
  // The level put in is the one being priced: 10 + 2 * 10 = 30, then 30 + 3 * 10 = 60, then 60 + 4
  // * 10 = 100.
  byLevel.SetLevel(4);
  EXPECT_EQ(byLevel.NowExp, 10 + 30 + 60 + 100);
  LevelValue truncated(1, 2, "exp * 2.9");
  // The step of 2.9 is cut to 2, giving 1 + 2; rounding it would give 4.
  truncated.SetLevel(2);
  EXPECT_EQ(truncated.NowExp, 3);
}

TEST(LevelValue, ChangesExperienceWithinLimits) {
  LevelValue value(100, 3, "exp*2");
  std::vector<std::pair<int, int>> changes;
  value.OnLevelChanged = [&](int from, int to) { changes.emplace_back(from, to); };
  EXPECT_EQ(value.ChangeExp(150), 150);
  EXPECT_EQ(value.ChangeExp(500), 650);  // 1 to 3 would be 650 < 700: level 2
  EXPECT_EQ(value.ChangeExp(1000000), 700);
  EXPECT_EQ(value.ChangeExp(0), 700);
  EXPECT_EQ(value.ChangeExp(-697), 3);
  EXPECT_EQ(value.ChangeExp(-5), 0);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));

  changes.clear();
  value.SetLevel(1);
  // Crossing two levels at once gives one call, and the SetLevel before it gave none.
  value.ChangeExp(600);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 3}}));
}

TEST(LevelValue, BadFormulasFail) {
  EXPECT_THROW(LevelValue(1, 3, "exp *"), Core::FormatError);
  EXPECT_THROW(LevelValue(1, 3, "exp / 0"), Core::OverflowError);
  EXPECT_NO_THROW(LevelValue(1, 1, "not read for one level"));
}

}  // namespace
}  // namespace Zyn::Data
