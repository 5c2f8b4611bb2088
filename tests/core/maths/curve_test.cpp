/*
 * Checks a keyframe curve by building small curves and comparing sampled values, returned key
 * indices and thrown errors with numbers worked out by hand. The first two tests only read curves,
 * while the last edits one curve step by step, so its expected indices depend on the edits before
 * them.
 */
#include "core/maths/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/errors.h"

namespace Core {
namespace {

TEST(AnimationCurve, EvaluatesHermiteBetweenKeysAndClampsOutside) {
  // Each key is time, value, in tangent, out tangent. At time 0.5 the sum is 0.5625 + 0.15625 +
  // 0.09375 = 0.8125. The tangents are scaled by the span's length of 2, which a span of length 1
  // would not reveal.
  const AnimationCurve curve{{0, 0, 0, 2}, {2, 1, -1, 0}, {3, 5, 0, 0}};
  const struct {
    float time, value;
  } cases[] = {
      {-10, 0},
      {0, 0},
      {2, 1},
      {3, 5},
      {100, 5},
      // s = 1/4 of the first span: h10 * 2 * 2 + h01 * 1 + h11 * 2 * -1.
      {0.5f, 0.8125f},
      {1, 1.25f},
      {2.5f, 3},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
  EXPECT_EQ(AnimationCurve{}.Evaluate(1), 0.f);
  EXPECT_EQ(AnimationCurve({{4, 7}}).Evaluate(-1), 7.f);
}

TEST(AnimationCurve, BuildsLinesEasesAndSteps) {
  // The tweens' default ease: two keys with unit tangents give the identity ramp.
  const AnimationCurve ramp{{0, 0, 1, 1}, {1, 1, 1, 1}};
  // The slope is (20 - 10) / (3 - 1) = 5, so time 2 gives 15.
  const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  for (const float t : {0.f, 0.1f, 0.5f, 0.9f, 1.f}) {
    EXPECT_NEAR(ramp.Evaluate(t), t, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1 + 2 * t), 10 + 10 * t, 1e-5f);
    EXPECT_NEAR(ease.Evaluate(t), t * t * (3 - 2 * t), 1e-6f);
  }
  EXPECT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f), 4.f);
  // Equal times leave no span to slope over, so a single key remains.
  EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 3).Length(), 1);

  const float infinity = std::numeric_limits<float>::infinity();
  // An infinite tangent holds the left key's value until the right key's time is reached.
  const AnimationCurve step{{0, 1, 0, infinity}, {1, 2, infinity, 0}};
  EXPECT_EQ(step.Evaluate(0.99f), 1.f);
  EXPECT_EQ(step.Evaluate(1.f), 2.f);
}

TEST(AnimationCurve, KeepsKeysInTimeOrder) {
  AnimationCurve curve{{2, 20}, {0, 0}, {1, 10}};
  EXPECT_EQ(curve[0].time, 0.f);
  EXPECT_EQ(curve[2].time, 2.f);

  EXPECT_EQ(curve.AddKey(1.5f, 15), 2);
  EXPECT_FLOAT_EQ(curve[2].inTangent, 10.f);  // the slope between its neighbours
  // A taken time is refused with -1 and adds no key.
  EXPECT_EQ(curve.AddKey(1.5f, 99), -1);
  EXPECT_EQ(curve.AddKey(-1, 5), 0);
  // A key added at the end has just one neighbour, so its tangent is flat.
  EXPECT_EQ(curve[0].outTangent, 0.f);

  // Moving onto another key's time keeps the old time.
  EXPECT_EQ(curve.MoveKey(0, {3, 30}), 4);
  // Time 0 belongs to another key by now, so only the value changes.
  EXPECT_EQ(curve.MoveKey(4, {0, 1}), 4);
  EXPECT_EQ(curve[4].time, 3.f);
  EXPECT_EQ(curve[4].value, 1.f);
  curve.RemoveKey(0);
  EXPECT_EQ(curve.Length(), 4);
  EXPECT_THROW(curve.RemoveKey(4), IndexOutOfRangeError);
  EXPECT_THROW(curve.AddKey(std::nanf(""), 1), ArgumentError);
  // The refused list must not replace the four keys, which the length check below confirms.
  EXPECT_THROW(curve.SetKeys({{0, 0}, {std::numeric_limits<float>::infinity(), 0}}), ArgumentError);
  EXPECT_EQ(curve.Length(), 4);
}

}  // namespace
}  // namespace Core
