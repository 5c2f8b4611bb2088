// Vector and quaternion helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/errors.h"
#include "extensions/quaternion_extension.h"
#include "extensions/vector2_extension.h"
#include "extensions/vector3_extension.h"

namespace Zyn::Extension {
namespace {

// Two functions share one name but measure differently: the Vector3Extension one stops at the ends
// of the segment, the Vector2Extension one treats a and b as points on an endless line.
TEST(Vector3Extension, Distance2LineMeasuresToTheSegment) {
  struct Case {
    Vector2 point, a, b;
    float segment;  // Vector3Extension: to the segment
    float line;     // Vector2Extension: to the infinite line
  };
  // For the point (3, 1) the nearest spot on the segment is its end (2, 0), at √(1+1), while the
  // line runs on beneath the point at distance 1. When both ends coincide, both functions give the
  // distance to that point, √(2²+3²) ≈ 3.6056.
  const std::vector<Case> cases = {
      {{0, 1}, {0, 0}, {2, 0}, 1, 1},
      {{3, 0}, {0, 0}, {2, 0}, 1, 0},  // beyond the end
      {{3, 1}, {0, 0}, {2, 0}, std::sqrt(2.f), 1},
      {{-1, 0}, {0, 0}, {2, 0}, 1, 0},                   // before the start
      {{0, 0}, {0, 0}, {2, 0}, 0, 0},                    // on an end
      {{1, 2}, {0, 0}, {2, 0}, 2, 2},                    // above the middle (Heron)
      {{3, 4}, {1, 1}, {1, 1}, 3.6055513f, 3.6055513f},  // the segment is a point
      {{0.3f, 0.7f}, {0, 0}, {1, 1}, 0.28284273f, 0.28284273f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3Extension::Distance2Line(c.point, c.a, c.b), c.segment, 1e-5f)
        << c.point.ToString() << " segment";
    EXPECT_NEAR(Vector2Extension::Distance2Line(c.point, c.a, c.b), c.line, 1e-5f) << c.point.ToString() << " line";
  }
  // The point lies on the line, where rounding can push a value that should be zero slightly below
  // it. Its root would be NaN, which equals nothing and would fail this check.
  EXPECT_EQ(Vector2Extension::Distance2Line({0.1f, 0.1f}, {0, 0}, {0.3f, 0.3f}), 0) << "never the root of a negative";
}

TEST(Vector3Extension, ClampFlipPairsAndRound) {
  using namespace Vector3Extension;
  EXPECT_EQ(Clamp01(Vector3(-1, 0.5f, 2)), Vector3(0, 0.5f, 1));
  // With the bounds swapped, 0 is below 2 and becomes 2, while 2.5 and 3 pass that test, exceed 1
  // and become 1.
  EXPECT_EQ(Clamp(Vector3(0, 2.5f, 3), 2, 1), Vector3(2, 1, 1)) << "the lower bound is tested first";
  EXPECT_EQ(Clamp(Vector3(0, 5, 9), Vector3(1, 1, 1), Vector3(2, 6, 8)), Vector3(1, 5, 8));
  EXPECT_EQ(Flip(Vector3(1, -2, 3)), Vector3(-1, 2, -3));
  EXPECT_EQ(FlipX(Vector3(1, 2, 3)), Vector3(-1, 2, 3));
  EXPECT_EQ(FlipY(Vector3(1, 2, 3)), Vector3(1, -2, 3));
  EXPECT_EQ(FlipZ(Vector3(1, 2, 3)), Vector3(1, 2, -3));
  EXPECT_EQ(GetXy(Vector3(1, 2, 3)), Vector2(1, 2));
  EXPECT_EQ(GetYz(Vector3(1, 2, 3)), Vector2(2, 3));
  EXPECT_EQ(GetXz(Vector3(1, 2, 3)), Vector2(1, 3));
  EXPECT_FLOAT_EQ(Distance2Point(Vector3(1, 2, 3), Vector3(1, 5, 7)), 5);

  // 1.25 is exact in binary and so a true tie, which goes to the even digit: 1.2, not 1.3.
  EXPECT_EQ(Round(Vector3(1.25f, 2.5f, 3.14159f), 1), Vector3(1.2f, 2.5f, 3.1f));
  EXPECT_EQ(Round(Vector3(2.5f, 3.5f, -2.5f), 0), Vector3(2, 4, -2)) << "halves to even";
  // Fifteen digits is the most that is accepted, and even a value as large as 1e20 must come
  // through unchanged.
  EXPECT_EQ(Round(Vector3(1e20f, 0.125f, -0.0625f), 15), Vector3(1e20f, 0.125f, -0.0625f));
  EXPECT_THROW(Round(Vector3::one, 16), ArgumentOutOfRangeError);
  EXPECT_THROW(Round(Vector3::one, -1), ArgumentOutOfRangeError);
}

TEST(Vector2Extension, RotateClampAndFlip) {
  using namespace Vector2Extension;
  const Vector3 turned = Rotate({1, 0, 0}, {0, 0, 0}, {0, 1, 0}, 90);
  EXPECT_NEAR(turned.x, 0, 1e-6f);
  EXPECT_NEAR(turned.z, -1, 1e-6f);
  // The second argument is the pivot: the offset (1, 0, 0) from it turns to (-1, 0, 0), which
  // lands on the origin.
  const Vector3 pivoted = Rotate({2, 0, 0}, {1, 0, 0}, {0, 0, 1}, 180);
  EXPECT_NEAR(pivoted.x, 0, 1e-6f);
  EXPECT_NEAR(pivoted.y, 0, 1e-6f);
  EXPECT_EQ(Flip(Vector2(1, -2)), Vector2(-1, 2));
  EXPECT_EQ(FlipX(Vector2(1, 2)), Vector2(-1, 2));
  EXPECT_EQ(FlipY(Vector2(1, 2)), Vector2(1, -2));
  EXPECT_EQ(Clamp01(Vector2(-1, 3)), Vector2(0, 1));
  EXPECT_EQ(Clamp(Vector2(0, 2.5f), 2, 1), Vector2(2, 1));
  EXPECT_EQ(Clamp(Vector2(0, 9), Vector2(1, 1), Vector2(2, 8)), Vector2(1, 8));
}

TEST(QuaternionExtension, MagnitudeExpAndPow) {
  using namespace QuaternionExtension;
  EXPECT_FLOAT_EQ(Magnitude({1, 2, 2, 4}), 5);
  EXPECT_EQ(ScalarMultiply({1, 2, 3, 4}, 2), (Quaternion{2, 4, 6, 8}));
  // A zero vector part has no direction to normalise, and the result must still be the identity.
  EXPECT_EQ(Exp({0, 0, 0, 0}), (Quaternion{0, 0, 0, 1}));
  const Quaternion e = Exp({0, 0, 0, 1});
  EXPECT_FLOAT_EQ(e.w, std::exp(1.f));
  const float half = 3.14159265f / 2;
  // A vector part of length π/2 gives cos = 0 for w and sin = 1 along x.
  const Quaternion turn = Exp({half, 0, 0, 0});
  EXPECT_NEAR(turn.x, 1, 1e-6f);
  EXPECT_NEAR(turn.w, 0, 1e-6f);

  // The identity has no rotation axis, yet every power of it, zero and negative ones included,
  // must be exactly the identity.
  for (float power : {0.f, 0.5f, 3.f, -2.f}) EXPECT_EQ(Pow(Quaternion::identity, power), Quaternion::identity);
  // The square root of a half turn about y is a quarter turn.
  const Quaternion root = Pow({0, 1, 0, 0}, 0.5f);
  EXPECT_NEAR(root.y, 0.70710678f, 1e-6f);
  EXPECT_NEAR(root.w, 0.70710678f, 1e-6f);
  const Quaternion scaled = Pow({0, 0, 0, 2}, 3);
  EXPECT_FLOAT_EQ(scaled.w, 8) << "the magnitude is raised too";
  EXPECT_TRUE(std::isnan(Pow({0, 0, 0, 0}, 2).w)) << "a zero magnitude";
}

}  // namespace
}  // namespace Zyn::Extension
