/*
 * Checks the scalar helpers at the inputs where simple formulas go wrong: halves, values too large
 * for an int, negative wraps, empty ranges and zero time steps. Most tests run tables of input and
 * expected result; the damping test instead loops over frames and feeds value and velocity back
 * in.
 */
#include "core/maths/mathf.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/errors.h"

namespace Core {
namespace {

TEST(Mathf, RoundsHalvesToEven) {
  // A half goes to the even neighbour, so 1.5 and 2.5 both give 2. At 8388609 a float has no
  // fraction bits left, and adding 0.5 before a floor would give 8388610.
  const struct {
    float value;
    float rounded;
  } cases[] = {{0.5f, 0.f},       {1.5f, 2.f}, {2.5f, 2.f},   {-2.5f, -2.f},         {-3.5f, -4.f},
               {2.4999998f, 2.f}, {2.6f, 3.f}, {-0.4f, -0.f}, {8388609.f, 8388609.f}};
  for (const auto& c : cases) EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  EXPECT_EQ(Mathf::RoundToInt(4.5f), 4);
}

TEST(Mathf, IntConversionsSaturate) {
  // A plain cast of a float outside the int range is undefined in C++, so the limits must be
  // applied before converting.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
  EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
  EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  // The positive counterpart of INT_MIN does not fit in an int, so this throws where the
  // conversions above saturate.
  EXPECT_THROW(Mathf::Abs(INT_MIN), OverflowError);
}

TEST(Mathf, WrapsAndMeasuresAngles) {
  // Repeat(-1, 3) is 2, where a plain remainder would be -1, and a zero length gives 0.
  // PingPong(3, 2) climbs to 2 and comes back to 1. DeltaAngle takes the short way round, and a
  // half turn reads as +180.
  const struct {
    float (*function)(float, float);
    float a, b, result;
  } cases[] = {
      {Mathf::Repeat, -1.f, 3.f, 2.f},        {Mathf::Repeat, 7.f, 3.f, 1.f},
      {Mathf::Repeat, 1.f, 0.f, 0.f},         {Mathf::PingPong, 3.f, 2.f, 1.f},
      {Mathf::PingPong, 5.f, 2.f, 1.f},       {Mathf::PingPong, -1.f, 2.f, 1.f},
      {Mathf::DeltaAngle, 350.f, 10.f, 20.f}, {Mathf::DeltaAngle, 10.f, 350.f, -20.f},
      {Mathf::DeltaAngle, 0.f, 540.f, 180.f}, {Mathf::DeltaAngle, 0.f, -190.f, 170.f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.function(c.a, c.b), c.result) << c.a << ", " << c.b;

  // The short way from 350 to 10 is +20, so halfway is 360; the result is not wrapped to 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.f, 10.f, 0.5f), 360.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 5.f), 355.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 50.f), 10.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.f, 5.f, 3.f), 4.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.f, 5.f, 30.f), 5.f);
}

TEST(Mathf, InterpolatesAndCompares) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.f, 4.f, 2.f), 4.f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.f, 4.f, 2.f), 6.f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 4.f, 3.f), 0.5f);
  // Equal ends would divide by zero, so the answer is fixed at 0.
  EXPECT_EQ(Mathf::InverseLerp(2.f, 2.f, 3.f), 0.f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 0.25f), 1.5625f);
  // A float literal with int bounds picks the float form.
  EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
  EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
  EXPECT_EQ(Mathf::Sign(0.f), 1.f);
  EXPECT_EQ(Mathf::Max({1.f, 5, 3}), 5.f);
  EXPECT_EQ(Mathf::Min({4, -2, 3}), -2);

  // The tolerance grows with the operands: a gap of 0.5 passes near a million, while 0.00001 fails
  // near 1.
  EXPECT_TRUE(Mathf::Approximately(1000000.f, 1000000.5f));
  EXPECT_FALSE(Mathf::Approximately(1.f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(0.f, 0.f));
  EXPECT_FALSE(Mathf::Approximately(0.f, 1e-30f));
}

TEST(Mathf, SmoothDampSettlesWithoutOvershoot) {
  float value = 0.f;
  float velocity = 0.f;
  float highest = 0.f;
  for (int frame = 0; frame < 600; ++frame) {
    // Velocity is updated by the call and must be kept between frames. The 600 steps cover 10
    // seconds.
    value = Mathf::SmoothDamp(value, 10.f, velocity, 0.3f, Mathf::Infinity, 1.f / 60.f);
    highest = Mathf::Max(highest, value);
  }
  EXPECT_NEAR(value, 10.f, 1e-3f);
  EXPECT_LE(highest, 10.f);

  // A zero step leaves the value, and at the goal it rests without dividing by the step.
  velocity = 3.f;
  EXPECT_EQ(Mathf::SmoothDamp(2.f, 10.f, velocity, 0.3f, Mathf::Infinity, 0.f), 2.f);
  EXPECT_EQ(Mathf::SmoothDamp(10.f, 10.f, velocity, 0.3f, Mathf::Infinity, 0.f), 10.f);
  EXPECT_EQ(velocity, 0.f);

  // The speed limit holds.
  velocity = 0.f;
  value = 0.f;
  // One second at 5 units per second can cover 5 units at most; the extra 0.01 allows for
  // rounding.
  for (int frame = 0; frame < 60; ++frame) value = Mathf::SmoothDamp(value, 100.f, velocity, 0.1f, 5.f, 1.f / 60.f);
  EXPECT_LE(value, 5.01f);
}

TEST(Mathf, ConvertsBetweenGammaAndLinear) {
  // 0 and 0.02 fall on the straight part of the sRGB curve and the others on its power part, so
  // both branches are run.
  for (const float value : {0.f, 0.02f, 0.2f, 0.5f, 1.f}) {
    EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(value)), value, 1e-6f);
  }
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.21404f, 1e-5f);
  EXPECT_EQ(Mathf::NextPowerOfTwo(33), 64);
  // 40 is 8 away from 32 but 24 away from 64.
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(40), 32);
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
}

}  // namespace
}  // namespace Core
