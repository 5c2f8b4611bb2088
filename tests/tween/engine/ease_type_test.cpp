/*
 * Checks the easing functions: their values against a fixed table, lookup by id, scaling between
 * two end values, the strength parameter and times outside 0 to 1. The table is keyed by ease id
 * and its columns follow Times, so an added ease needs a row here and a higher count in the first
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "core/errors.h"
#include "tween/engine/ease_type.h"

namespace Zyn::Movrakit {
namespace {

// Each ease from 0 to 1 at the times below, worked out from the formulas in double precision.
const std::vector<float> Times = {0, 0.2f, 0.5f, 0.7f, 1};
// Rows need not begin at 0, end at 1 or stay between them. Row 17 starts at 0.0009765625, which is
// 2 to the power of -10, row 23 passes 1 on its way, and rows 27 and 105 come back to 0.
const std::map<int, std::vector<double>> Expected = {
    {-1, {0, 0.2, 0.5, 0.7, 1}},
    {0, {0, 0.2, 0.5, 0.7, 1}},
    {1, {0, 0.2, 0.5, 0.7, 1}},
    {2, {0, 0.04, 0.25, 0.49, 1}},
    {3, {0, 0.36, 0.75, 0.91, 1}},
    {4, {0, 0.08, 0.5, 0.82, 1}},
    {5, {0, 0.008, 0.125, 0.343, 1}},
    {6, {0, 0.488, 0.875, 0.973, 1}},
    {7, {0, 0.032, 0.5, 0.892, 1}},
    {8, {0, 0.0016, 0.0625, 0.2401, 1}},
    {9, {0, 0.5904, 0.9375, 0.9919, 1}},
    {10, {0, 0.0128, 0.5, 0.9352, 1}},
    {11, {0, 0.00032, 0.03125, 0.16807, 1}},
    {12, {0, 0.67232, 0.96875, 0.99757, 1}},
    {13, {0, 0.00512, 0.5, 0.96112, 1}},
    {14, {0, 0.04894348, 0.2928932, 0.5460095, 1}},
    {15, {0, 0.309017, 0.7071068, 0.8910065, 1}},
    {16, {-0, 0.0954915, 0.5, 0.7938926, 1}},
    {17, {0.0009765625, 0.00390625, 0.03125, 0.125, 1}},
    {18, {0, 0.75, 0.96875, 0.9921875, 0.9990234}},
    {19, {0.0004882812, 0.0078125, 0.5, 0.96875, 0.9995117}},
    {20, {-0, 0.0202041, 0.1339746, 0.2858572, 1}},
    {21, {0, 0.6, 0.8660254, 0.9539392, 1}},
    {22, {-0, 0.04174243, 0.5, 0.9, 1}},
    {23, {0, 0.5572999, 1.051016, 1.02208, 1}},
    {24, {-0, -0.04645056, -0.0876975, 0.09286774, 1}},
    {25, {2.220446e-16, 0.7058022, 1.087697, 1.0802, 1}},
    {26, {-0, -0.09255565, 0.5, 1.078833, 1}},
    {27, {0, -0.2165064, -0.02706329, 0.006765823, 0}},
    {28, {0, 0.06, 0.234375, 0.319375, 1}},
    {29, {0, 0.3025, 0.765625, 0.930625, 1}},
    {30, {0, 0.11375, 0.5, 0.955, 1}},
    {31, {0, -0.001953125, -0.015625, 0.125, 1}},
    {32, {0, 1.125, 1.015625, 1.003906, 1}},
    {33, {0, 0.0078125, 0.5, 1.015625, 1}},
    {101, {0, 0.5877853, 1, 0.809017, 1.224647e-16}},
    {102, {6.123234e-17, -0.5877853, -1, -0.809017, -1.83697e-16}},
    {103, {0, 0, 1, 0, 1}},
    {104, {0, 0, 0.5, 0.5, 1}},
    {105, {0, 0.64, 1, 0.84, 0}},
};

TEST(EaseType, EveryEaseMatchesItsTable) {
  // The loop below starts from the registered eases, so it would not notice a row whose ease is no
  // longer registered; the count does.
  ASSERT_EQ(EaseType::All().size(), 40u);
  for (const EaseFunction& ease : EaseType::All()) {
    const auto row = Expected.find(ease.Type());
    ASSERT_NE(row, Expected.end()) << ease.ClassName();
    for (size_t i = 0; i < Times.size(); ++i) {
      // The rows are rounded to about seven digits, hence a tolerance. It is absolute, so an entry
      // such as 1.224647e-16 simply counts as zero.
      EXPECT_NEAR(ease.Ease(0, 1, Times[i]), row->second[i], 2e-6) << ease.ClassName() << " at " << Times[i];
    }
    // Compares addresses: lookup has to give the very object in the list, not an equal one.
    EXPECT_EQ(&EaseType::Function(ease.Type()), &ease);
  }
}

TEST(EaseType, FromAndToScaleTheShapeAndCircularTakesTheShortWay) {
  // OutQuad is 0.75 at half time, so 10 + 10 * 0.75 = 17.5.
  EXPECT_FLOAT_EQ(EaseType::Function(EaseType::OutQuad).Ease(10, 20, 0.5f), 17.5f);
  // 350 to 10 degrees runs forward through 360.
  EXPECT_FLOAT_EQ(EaseType::Function(EaseType::Circular).Ease(350, 10, 0.5f), 360);
  // The same 20 degrees backward: 10 - 10 = 0.
  EXPECT_FLOAT_EQ(EaseType::Function(EaseType::Circular).Ease(10, 350, 0.5f), 0);
}

TEST(EaseType, StrengthCountsOnlyForTheWaveAndStepShapes) {
  const EaseFunction& flash = EaseType::Function(EaseType::Flash);
  EXPECT_TRUE(flash.SupportStrength());
  EXPECT_EQ(flash.DefaultStrength(), 0);
  // Strength 1: eleven segments, alternating from 0.
  EXPECT_EQ(flash.Ease(0, 1, 0.05f, 1), 0);
  // Each segment is 1/11, about 0.091, long: 0.05 lies in the first, which gives 0, and 0.1 in the
  // second, which gives 1.
  EXPECT_EQ(flash.Ease(0, 1, 0.1f, 1), 1);
  // Held at the last full tenth, so 0.35 gives 0.3.
  EXPECT_FLOAT_EQ(EaseType::Function(EaseType::Step).Ease(0, 1, 0.35f, 1), 0.3f);
  // A quarter of the way through a full wave: sin(20 * pi * 0.025) = sin(pi / 2) = 1.
  EXPECT_NEAR(EaseType::Function(EaseType::Sin).Ease(0, 1, 0.025f, 1), 1, 1e-6);  // 20 half-waves

  const EaseFunction& quad = EaseType::Function(EaseType::InQuad);
  EXPECT_FALSE(quad.SupportStrength());
  EXPECT_EQ(quad.DefaultStrength(), 1);
  // An ease without strength ignores the argument, even 0.
  EXPECT_EQ(quad.Ease(0, 1, 0.5f, 0), quad.Ease(0, 1, 0.5f));
}

TEST(EaseType, UnknownIdsAreMissingAndCircleEasesNeverGiveNaN) {
  EXPECT_THROW(EaseType::Function(42), KeyNotFoundError);
  // Find answers null where Function throws. 34 and 100 are the two edges of the gap between the
  // ids 33 and 101.
  EXPECT_EQ(EaseType::Find(34), nullptr);
  EXPECT_EQ(EaseType::Find(100), nullptr);
  EXPECT_STREQ(EaseType::Function(-1).ClassName(), "EaseCustom");
  // Circle shapes take the root of 1 - t * t, which is negative outside -1 to 1: at t = -2 it is 1
  // - 4 = -3.
  for (int id : {EaseType::InCirc, EaseType::OutCirc, EaseType::InOutCirc}) {
    for (float t : {-2.f, -1.5f, 1.5f, 3.f}) EXPECT_FALSE(std::isnan(EaseType::Function(id).Ease(0, 1, t)));
  }
}

}  // namespace
}  // namespace Zyn::Movrakit
