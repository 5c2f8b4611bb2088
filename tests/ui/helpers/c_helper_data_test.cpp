/*
 * Pins down the conversions, arithmetic and file calls of CHelper by comparing results with fixed
 * tables. Text parsing comes first, then formatting, stepping, grid layouts and angle snapping,
 * none of which needs an engine. The random and file checks create a test engine, whose data
 * folder holds the scratch file. Bad input has two outcomes that callers must tell apart: many
 * parsers fall back to a default, while some throw FormatError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/errors.h"
#include "support/engine_fixture.h"
#include "ui/helpers/c_helper.h"

namespace {

using Core::Vector2;
using Core::Vector3;

// Compares each axis separately, so a failure names the component that differs.
void ExpectVec(Vector3 actual, Vector3 expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST(CHelperTextTest, VectorsFromText) {
  // With two numbers the second lands in z, and GetVec3FromStr gives zero as it wants at least
  // three. Four numbers work the other way round: GetVecFromStr gives zero and GetVec3FromStr
  // takes the first three. An unreadable part such as x becomes 0 without spoiling its neighbours.
  const struct {
    const char* text;
    Vector3 vec, vec3;
  } cases[] = {
      {"(1,2)", {1, 0, 2}, {0, 0, 0}}, {"1,2,3", {1, 2, 3}, {1, 2, 3}}, {"1", {0, 0, 0}, {0, 0, 0}},
      {"", {0, 0, 0}, {0, 0, 0}},      {"1,x,3", {1, 0, 3}, {1, 0, 3}}, {"\"4\",5,6,7", {0, 0, 0}, {4, 5, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ExpectVec(CHelper::GetVecFromStr(c.text), c.vec);
    ExpectVec(CHelper::GetVec3FromStr(c.text), c.vec3);
  }
  EXPECT_EQ(CHelper::GetVec2FromStr("(3,4)"), Vector2(3, 4));
  EXPECT_EQ(CHelper::GetVec2FromStr("3,4,5"), Vector2(0, 0));
  EXPECT_EQ(CHelper::GetVecListFromStr("1,2;3,4"), (std::vector<Vector2>{{1, 2}, {3, 4}}));
  // The empty entry between the two semicolons is skipped and does not become a zero vector.
  EXPECT_EQ(CHelper::StrToArray("(1,2);;(3,4)"), (std::vector<Vector2>{{1, 2}, {3, 4}}));
  EXPECT_EQ(CHelper::StrToArrayOpposite("1,2;"), (std::vector<Vector2>{{2, 1}}));
  EXPECT_TRUE(CHelper::StrToArray("").empty());
}

TEST(CHelperTextTest, TextFromValues) {
  EXPECT_EQ(CHelper::GetVec3Str({1.5f, -2, 0.1f}), "1.5,-2,0.1");
  // Fractions are cut towards zero; rounding would give -2,3.
  EXPECT_EQ(CHelper::GetStringFromVec2({-1.7f, 2.9f}), "-1,2");
  EXPECT_EQ(CHelper::GetStrFromListVec({{1, 2}, {3, 4}}), "(1.00, 2.00);(3.00, 4.00)");
  // The separator also follows the last element.
  EXPECT_EQ(CHelper::GetStringForListString({"a", "b"}, "|"), "a|b|");
  EXPECT_EQ(CHelper::GetNumber(true), "RoleNumber");
  EXPECT_EQ(CHelper::GetName(false, "Hp"), "EnemyHp");
  EXPECT_EQ(CHelper::GetInt("12"), 12);
  EXPECT_EQ(CHelper::GetInt("1.5"), 0);
  EXPECT_FLOAT_EQ(CHelper::GetValueFT("oops"), 0);
  // With false the channels run from 0 to 255, so 255 becomes 1, and a missing alpha counts as 1.
  // With true they are taken as fractions already.
  const Core::Color red = CHelper::GetColorFromStr("255,0,0", false);
  EXPECT_FLOAT_EQ(red.r, 1);
  EXPECT_FLOAT_EQ(red.a, 1);
  EXPECT_FLOAT_EQ(CHelper::GetColorFromStr("0.5,0.5,0.5,0.25", true).a, 0.25f);
  EXPECT_FLOAT_EQ(CHelper::GetColorFromStr("12", false).g, 1);
  EXPECT_THROW(CHelper::GetColorFromStr("1,a,3", false), Core::FormatError);
  EXPECT_EQ(CHelper::GetFileName("a/b\\c.png"), "c.png");
  // A name without any separator gives an empty result, not the name itself.
  EXPECT_EQ(CHelper::GetFileName("c.png"), "");
}

TEST(CHelperMathsTest, StepsDistancesAndGrids) {
  // The step moves towards the target in either direction and stops there: 0.9 + 0.3 would be 1.2
  // but ends at 1.
  const struct {
    float now, target, step, expected;
  } steps[] = {{0, 1, 0.3f, 0.3f}, {0.9f, 1, 0.3f, 1}, {1, 0, 0.3f, 0.7f}, {1, 1, 0.3f, 1}};
  for (const auto& c : steps) EXPECT_FLOAT_EQ(CHelper::CheckAddFloat(c.now, c.target, c.step), c.expected);
  // Only the size of a step counts: x moves by 0.5 despite the minus sign, y would pass -1 and
  // stops there, and z is already at its target.
  ExpectVec(CHelper::CheckAddVec3({0, 0, 0}, {1, -1, 0}, Vector3{-0.5f, 2, 1}), {0.5f, -1, 0});
  EXPECT_TRUE(CHelper::IsLessThan(Vector2{0, 0}, Vector2{2, 0}, 3));
  EXPECT_TRUE(CHelper::IsLessThan(Vector3{0, 0, 0}, Vector3{0, 2, 0}, 3));
  EXPECT_FALSE(CHelper::IsLessThan(Vector2{0, 0}, Vector2{2, 0}, 2));
  EXPECT_FALSE(CHelper::IsLessThan(Vector3{0, 0, 0}, Vector3{0, 2, 0}, 2));
  // The closer candidate is about 72 away, yet neither is chosen and the result is (0, 0). In the
  // next line two candidates are equally near and the earlier one wins.
  EXPECT_EQ(CHelper::NearestPos({0, 0}, {{60, 40}, {100, 0}}), Vector2(0, 0));
  EXPECT_EQ(CHelper::NearestPos({0, 0}, {{5, 5}, {2, 1}, {1, 2}}), Vector2(2, 1));
  EXPECT_FLOAT_EQ(CHelper::Lerp(0, 10, 1.5f, true), 10);
  EXPECT_FLOAT_EQ(CHelper::Lerp(0, 10, 1.5f, false), 15);
  // The second argument is the pivot: the offset (1, 0) turns to (0, 1), and adding the pivot back
  // gives (1, 1).
  ExpectVec(CHelper::RotateFoward({2, 0, 0}, {1, 0, 0}, 90), {1, 1, 0});

  const std::vector<Vector3> grid = CHelper::GetPosListByCount(5, 1);
  const std::vector<Vector3> expected = {{-1, 0, -1}, {-1, 0, 0}, {0, 0, -1}, {0, 0, 0}, {-1, 0, 1}};
  ASSERT_EQ(grid.size(), expected.size());
  for (size_t i = 0; i < grid.size(); ++i) ExpectVec(grid[i], expected[i]);

  // Spacings of 1, 10 and 100 show which axis moves: x fills first, then z, then y. Nine are asked
  // for, but 2 * 2 * 2 places allow only 8.
  const std::vector<Vector3> heap1 = CHelper::GetHeapVecPosList1({2, 2, 2}, {1, 10, 100}, {0, 0, 0}, 9);
  ASSERT_EQ(heap1.size(), 8u);
  ExpectVec(heap1[1], {1, 0, 0});
  ExpectVec(heap1[2], {0, 0, 100});
  ExpectVec(heap1[4], {0, 10, 0});
  // Same box, but here z fills before x.
  const std::vector<Vector3> heap2 = CHelper::GetHeapVecPosList2({2, 2, 2}, {1, 10, 100}, {0, 0, 0}, 3);
  ExpectVec(heap2[1], {0, 0, 100});
  ExpectVec(heap2[2], {1, 0, 0});
  const std::vector<Vector3> pack = CHelper::GetBackpackVecPosList({2, 3}, {1, 2}, {0, 5, 0}, 10);
  ASSERT_EQ(pack.size(), 6u);
  // Three places fit on a level, so index 4 = 1 * 3 + 1 is one level up (5 + 1) and one step of 2
  // along negative z.
  ExpectVec(pack[4], {0, 6, -2});
}

TEST(CHelperMathsTest, EulerSnapAndArrays) {
  // When x is near 90 or 270 it snaps there, y is cleared and z goes to the nearest quarter turn,
  // with 350 wrapping to 0. A z of exactly 45 stays, and an x of 10 leaves the whole vector alone.
  const struct {
    Vector3 in, out;
  } snaps[] = {{{90, 10, 100}, {90, 0, 90}},
               {{80, 0, 350}, {90, 0, 0}},
               {{270, 30, 50}, {270, 0, 90}},
               {{90, 0, 45}, {90, 0, 45}},
               {{10, 20, 30}, {10, 20, 30}}};
  for (const auto& c : snaps) ExpectVec(CHelper::DealWithVector3(c.in), c.out);
  // Flipping maps y to 1 - y, so 2 becomes -1. Rotating maps (x, y) to (2 - y, x), so (2, 1)
  // becomes (1, 2).
  EXPECT_EQ(CHelper::FlipArray({{0, 0}, {1, 2}}), (std::vector<Vector2>{{0, 1}, {1, -1}}));
  EXPECT_EQ(CHelper::RotateArray({{0, 0}, {2, 1}}), (std::vector<Vector2>{{2, 0}, {1, 2}}));
}

TEST(CHelperRandomTest, RangesAndFiles) {
  Testing::TestEngine engine;
  std::set<int> both, upper, num;
  // Enough draws that missing one of three evenly drawn values is practically impossible, so the
  // sets reveal the exact ranges.
  for (int i = 0; i < 400; ++i) {
    both.insert(CHelper::RandomIntBoth(1, 3));
    upper.insert(CHelper::RandomInt(1, 3));
    num.insert(CHelper::RandomNumBoth(1, 3));
  }
  EXPECT_EQ(both, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(upper, (std::set<int>{1, 2}));
  EXPECT_EQ(num, (std::set<int>{1, 2}));
  // A reversed range returns its first argument.
  EXPECT_EQ(CHelper::RandomNumBoth(5, 2), 5);
  EXPECT_EQ(CHelper::GetRandomCountByStr("", '-'), 0);
  EXPECT_EQ(CHelper::GetRandomCountByStr("4", '-'), 4);
  const int drawn = CHelper::GetRandomCountByStr("2-3", '-');
  EXPECT_TRUE(drawn == 2 || drawn == 3);
  EXPECT_THROW(CHelper::GetRandomCountByStr("a-3", '-'), Core::FormatError);

  const std::string path = engine.DataFolder().Path() + "/note.txt";
  EXPECT_FALSE(CHelper::ReadFile(path));
  CHelper::WriteFile(path, "longer text");
  // The second text is shorter on purpose: a write that did not truncate would leave the tail of
  // the first.
  CHelper::WriteFile(path, "short");
  EXPECT_EQ(CHelper::ReadFile(path), (std::vector<uint8_t>{'s', 'h', 'o', 'r', 't'}));
  CHelper::DeleteFile(path);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
