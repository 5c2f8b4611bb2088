/*
 * Exercises random draws against ranges, character sets and error types rather than exact values,
 * apart from cases where the bounds or weights leave one possible result. RandUtil keeps one
 * generator behind static calls, so each draw advances a state that later draws share. Two tests
 * set the seed first; the others run from whatever state they find, so their statistical checks
 * use wide margins.
 */
#include "util/rand_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace Zyn::Util {
namespace {

TEST(RandUtil, DrawsStayInTheirRanges) {
  RandUtil::SetRandSeed(7);
  // Equal bounds are accepted and give that bound, although the upper bound is otherwise
  // exclusive.
  EXPECT_EQ(RandUtil::RandInt(3, 3), 3);
  EXPECT_EQ(RandUtil::RandFloat(2, 2), 2.0f);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int drawn = RandUtil::RandInt(0, 10);
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 10) << "the upper bound is exclusive";
    seen.insert(drawn);
    // Reversed bounds are allowed for floats, and the open end moves with them: starting at 5 and
    // going a fraction u in [0, 1) of the way to 1 gives 5 - 4u, which can be 5 but not 1.
    const float reversed = RandUtil::RandFloat(5, 1);
    ASSERT_GT(reversed, 1.0f);
    ASSERT_LE(reversed, 5.0f);
  }
  // Ten values over 2000 draws: the chance of missing a given one is 0.9^2000, practically zero.
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_THROW(RandUtil::RandInt(2, 1), ArgumentOutOfRangeError);
  int trues = 0;
  for (int i = 0; i < 1000; ++i) {
    trues += RandUtil::RandBool(0.5f);
    // The argument is not the chance of true: 1 gives false and -1 gives true, so a larger
    // argument means fewer trues.
    ASSERT_FALSE(RandUtil::RandBool(1));
    ASSERT_TRUE(RandUtil::RandBool(-1));
  }
  // For 1000 even draws the standard deviation is about 16, so 80 allows some five deviations.
  EXPECT_NEAR(trues, 500, 80);
}

TEST(RandUtil, ASeedGivesTheSameSequence) {
  RandUtil::SetRandSeed(42);
  const std::string first = RandUtil::RandNumAndCharString(32);
  const Vector3 vector = RandUtil::RandVector3(-1, 1);
  RandUtil::SetRandSeed(42);
  // The draws after reseeding must come in the same order and with the same arguments, since the
  // string uses up part of the sequence before the vector.
  EXPECT_EQ(RandUtil::RandNumAndCharString(32), first);
  EXPECT_EQ(RandUtil::RandVector3(-1, 1), vector);
}

TEST(RandUtil, DefaultVectorBoundsGiveFiniteComponents) {
  for (int i = 0; i < 200; ++i) {
    // Subtracting huge float bounds of opposite sign overflows to infinity, which would show here
    // as a non-finite component.
    const Vector4 drawn = RandUtil::RandVector4();
    for (float component : {drawn.x, drawn.y, drawn.z, drawn.w}) ASSERT_TRUE(std::isfinite(component));
    const Vector3 three = RandUtil::RandVector3();
    ASSERT_TRUE(std::isfinite(three.x) && std::isfinite(three.y) && std::isfinite(three.z));
  }
}

TEST(RandUtil, IntListsAndTheirFailures) {
  // Both bounds are inclusive here, unlike RandInt.
  std::vector<int> permutation = RandUtil::RandIntList(1, 3, 3, false);
  std::sort(permutation.begin(), permutation.end());
  EXPECT_EQ(permutation, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(RandUtil::RandIntArray(0, 9, 6, true).size(), 6u);
  // Four numbers are more than the three values from 1 to 3.
  EXPECT_THROW(RandUtil::RandIntList(1, 3, 4, true), ArgumentOutOfRangeError);
  // Reversed bounds are rejected even when no numbers are requested.
  EXPECT_THROW(RandUtil::RandIntList(5, 4, 0, false), ArgumentError);
}

TEST(RandUtil, ColoursAndTexts) {
  // Equal bounds pin the colour channels at 255 / 255 = 1; the third argument is the alpha.
  const Color white = RandUtil::RandColor256(255, 255, 255);
  EXPECT_EQ(white, (Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(RandUtil::RandColor256(0, 255, 1).a, 1.0f / 255);
  EXPECT_EQ(RandUtil::RandColor(0.5f, 0.5f, 0.25f), (Color{0.5f, 0.5f, 0.5f, 0.25f}));

  const std::string digits = RandUtil::RandNumString(50);
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
  const std::string hex = RandUtil::RandHexString(50);
  EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(RandUtil::RandNumAndCharString(50, false).find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
  EXPECT_EQ(RandUtil::RandGuid().size(), 36u);

  EXPECT_EQ(RandUtil::StringToRand(""), "");
  std::string shuffled = RandUtil::StringToRand("abc清扫");
  // Sizes count UTF-8 bytes: 3 letters plus 2 characters of 3 bytes make 9. Shuffling single bytes
  // would keep the size but break the characters, hence the searches below.
  EXPECT_EQ(shuffled.size(), std::string("abc清扫").size());
  EXPECT_NE(shuffled.find("清"), std::string::npos) << "characters move whole";
  EXPECT_NE(shuffled.find("扫"), std::string::npos);
}

TEST(RandUtil, ShufflesKeepTheElements) {
  std::vector<int> list{1, 2, 3, 4, 5, 6};
  std::vector<int>& same = RandUtil::ListToRand(list);
  // The list is shuffled in place and the same object is returned.
  EXPECT_EQ(&same, &list);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(RandUtil, WeightedPicks) {
  const std::vector<std::string> items{"a", "b"};
  int firsts = 0;
  for (int i = 0; i < 1000; ++i) {
    firsts += RandUtil::Random(items, std::vector<int>{1, 1}) == "a";
    ASSERT_EQ(RandUtil::Random(items, std::vector<int>{0, 5}), "b");
    ASSERT_EQ(RandUtil::Random(items, std::vector<float>{0, 0.5f}), "b");
  }
  EXPECT_NEAR(firsts, 500, 80);
  // With a total weight of zero the first item is the fallback.
  EXPECT_EQ(RandUtil::Random(items, std::vector<int>{0, 0}), "a");
  EXPECT_THROW(RandUtil::Random(items, std::vector<int>{}), ArgumentOutOfRangeError);
  // Weights {0, 1} select index 1, which a list of one item does not have.
  EXPECT_THROW(RandUtil::Random(std::vector<std::string>{"a"}, std::vector<int>{0, 1}), ArgumentOutOfRangeError);
}

TEST(RandUtil, DateTimesFallBetweenTheirBounds) {
  const DateTime from(2020, 1, 1);
  const DateTime to(2020, 12, 31);
  for (int i = 0; i < 100; ++i) {
    const DateTime drawn = RandUtil::RandDateTime(from, to);
    ASSERT_GE(drawn, from);
    ASSERT_LT(drawn, to);
  }
  EXPECT_LE(RandUtil::RandDateTime(), DateTime::MaxValue());
}

}  // namespace
}  // namespace Zyn::Util
