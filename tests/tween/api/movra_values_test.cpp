/*
 * Runs value tweens that have no target object and watches their samples through callbacks or,
 * without one, in the tweener's StoredValue. Each test starts its tweens and steps the engine past
 * their end, so the last sample is the exact end value. The narrow and unsigned types show how
 * samples are converted before they reach the callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/engine_fixture.h"
#include "tween/api/movra_values.h"
#include "tween/engine/ease_type.h"

namespace Zyn::Movrakit {
namespace {

TEST(MovraValues, AFloatRunsToItsEndAndTheCallbackPicksTheType) {
  Testing::TestEngine engine;
  std::vector<float> seen;
  // The ends are plain ints; the callback's float parameter makes this a TweenFloat.
  TweenFloat& tween = Movra::Value(0, 100, 1, [&seen](float value) { seen.push_back(value); });
  EXPECT_TRUE(seen.empty());  // nothing is sampled before the manager's next pass
  engine.Seconds(1.2);
  ASSERT_GT(seen.size(), 50u);
  EXPECT_EQ(seen.back(), 100);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_EQ(tween.StoredValue, 0);  // the samples went to the callback
}

TEST(MovraValues, TheGetterFormRereadsItsEnds) {
  Testing::TestEngine engine;
  Vector3 target{1, 0, 0};
  Vector3 last;
  Movra::Value(
      [] {
        return Vector3{0, 0, 0};
      },
      [&target] { return target; }, 0.5f, [&last](Vector3 value) { last = value; });
  engine.Frames(5);
  // The end moves after 5 of about 30 frames, and the tween finishes at the new one.
  target = {0, 0, 9};
  engine.Seconds(1);
  EXPECT_EQ(last, (Vector3{0, 0, 9}));
}

TEST(MovraValues, NarrowTypesConvertAtTheEdge) {
  Testing::TestEngine engine;
  std::vector<uint8_t> bytes;
  // The elastic ease overshoots its end, and 256 in 8 bits becomes 0, below the start of 250.
  Movra::Value(uint8_t{250}, uint8_t{255}, 0.5f, [&bytes](uint8_t value) {
    bytes.push_back(value);
  }).SetEase(EaseType::OutElastic);
  std::vector<uint32_t> large;
  // This end is above 2,147,483,647, so a signed 32-bit step on the way would break the rise.
  Movra::Value(uint32_t{0}, uint32_t{3'000'000'000u}, 0.5f, [&large](uint32_t value) { large.push_back(value); });
  uint32_t highest = 0;
  Movra::Value(uint32_t{0}, uint32_t{4'000'000'000u}, 0.5f, [&highest](uint32_t value) {
    highest = std::max(highest, value);
  }).SetEase(EaseType::OutElastic);
  uint64_t huge = 0;
  // The start is beyond the signed 64-bit range. The check below compares only from bit 40 up, so
  // rounding in the lower bits does not matter.
  Movra::Value(uint64_t{1} << 63, (uint64_t{1} << 63) + (uint64_t{1} << 40), 0.5f,
               [&huge](uint64_t value) { huge = value; });
  Color32 colour;
  Movra::Value(Color32{0, 0, 0, 255}, Color32{255, 128, 0, 255}, 0.5f, [&colour](Color32 value) { colour = value; });
  engine.Seconds(1);

  bool wrapped = false;
  for (uint8_t b : bytes) wrapped = wrapped || b < 250;
  EXPECT_TRUE(wrapped);  // an overshoot past 255 wraps to the low 8 bits
  EXPECT_EQ(bytes.back(), 255);
  for (size_t i = 1; i < large.size(); ++i) EXPECT_GE(large[i], large[i - 1]);  // rising the right way
  EXPECT_EQ(highest, 4'294'967'295u);                                           // an overshoot is clamped
  EXPECT_EQ(large.back(), 3'000'000'000u);
  EXPECT_EQ(huge >> 40, ((uint64_t{1} << 63) >> 40) + 1);
  EXPECT_EQ(colour, (Color32{255, 128, 0, 255}));
}

TEST(MovraValues, WithoutACallbackTheSamplesStayInTheTweener) {
  Testing::TestEngine engine;
  // With no callback to pick the type, the int ends make this a TweenInteger.
  TweenInteger& counted = Movra::Value(0, 10, 0.5f, nullptr);
  engine.Seconds(1);
  EXPECT_EQ(counted.StoredValue, 10);
}

}  // namespace
}  // namespace Zyn::Movrakit
