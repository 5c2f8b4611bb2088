/*
 * Checks the float and integer vectors, which follow different rules. Float vectors compare within
 * a tolerance and answer degenerate input with zero, while integer vectors compare exactly, wrap
 * on addition and throw on a bad division. The tests also fix the handedness, the printed form,
 * and the hashing that lets integer vectors serve as set members.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <unordered_set>

#include "core/errors.h"
#include "core/maths/vector2.h"
#include "core/maths/vector2_int.h"
#include "core/maths/vector3.h"
#include "core/maths/vector3_int.h"
#include "core/maths/vector4.h"
#include "expect_near.h"

namespace Core {
namespace {

TEST(Vector, NormalisingZeroOrTinyGivesZero) {
  // A length of 1e-6 already counts as zero, so noise is not blown up into a unit direction.
  for (const float length : {0.f, 1e-6f, 1e-30f}) {
    EXPECT_EQ((Vector3{length, 0, 0}).Normalized(), Vector3::zero);
    EXPECT_EQ((Vector2{0, length}).Normalized(), Vector2::zero);
    EXPECT_EQ((Vector4{0, 0, 0, length}).Normalized(), Vector4::zero);
  }
  Vector3 v{3, 0, 4};
  v.Normalize();
  EXPECT_TRUE(Near(v, {0.6f, 0, 0.8f}));
  EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.f);
  // Projection divides by the squared length of the target, so a zero target needs its own answer.
  EXPECT_EQ(Vector3::Project(Vector3::one, Vector3::zero), Vector3::zero);
}

TEST(Vector, ComparesApproximately) {
  // A gap of about 1e-6 is equal and 1e-4 is not. Equality of this kind is not transitive, so it
  // suits checks better than lookups.
  EXPECT_EQ((Vector3{1, 2, 3}), (Vector3{1, 2, 3.000001f}));
  EXPECT_NE((Vector3{1, 2, 3}), (Vector3{1, 2, 3.0001f}));
  EXPECT_EQ((Vector2{1, 2}), (Vector2{1.000001f, 2}));
  // Widening to 3D is implicit, narrowing explicit.
  const Vector3 widened = Vector2{1, 2};
  EXPECT_EQ(widened, (Vector3{1, 2, 0}));
  EXPECT_EQ(static_cast<Vector2>(Vector3{1, 2, 3}), (Vector2{1, 2}));
}

TEST(Vector, MeasuresAnglesInTheLeftHandedSpace) {
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::forward), 90.f);
  // Forward to right is clockwise seen from above: a positive turn about up, as Quaternion::AngleAxis turns.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90.f);
  // In 2D a positive angle runs counter-clockwise, from x towards y.
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.f);
  EXPECT_FLOAT_EQ(Vector2::Angle({1, 0}, {-1, 0}), 180.f);
}

TEST(Vector, MovesProjectsAndReflects) {
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 3), {3, 0, 0}));
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, {1, 0, 0}, 3), {1, 0, 0}));
  // The target has length 2 and need not be normalised: 6 / 4 * 2 = 3.
  EXPECT_TRUE(Near(Vector3::Project({2, 3, 4}, {0, 2, 0}), {0, 3, 0}));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane({2, 3, 4}, Vector3::up), {2, 0, 4}));
  EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0}));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
  EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), {2, 4, 6}));
  EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 1.5f), {3, 6, 9}));
  // Direction and length blend separately: halfway between the axes, with a length halfway from 2
  // to 4.
  EXPECT_TRUE(Near(Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f), Vector3{1, 0, 1}.Normalized() * 3.f));
  // Opposite vectors have no single arc between them. The test accepts any perpendicular direction
  // as long as the length stays 1, where a straight blend would pass through zero.
  const Vector3 halfTurn = Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
  EXPECT_FLOAT_EQ(halfTurn.Magnitude(), 1.f);
  EXPECT_NEAR(halfTurn.x, 0.f, 1e-6f);
  EXPECT_TRUE(Near(Vector3::Scale({1, 2, 3}, {2, 2, 2}), {2, 4, 6}));
  EXPECT_THROW(Vector3{}[3], IndexOutOfRangeError);
}

TEST(Vector, SmoothDampReachesTheTarget) {
  Vector3 position;
  Vector3 velocity;
  for (int frame = 0; frame < 600; ++frame) {
    // The call writes to velocity, which has to survive from frame to frame for the motion to stay
    // smooth.
    position = Vector3::SmoothDamp(position, {3, 0, 4}, velocity, 0.2f, Mathf::Infinity, 1.f / 60.f);
  }
  EXPECT_TRUE(Near(position, {3, 0, 4}, 1e-3f));
}

TEST(Vector, PrintsInvariantTwoDecimals) {
  EXPECT_EQ((Vector3{1, 2, 3}).ToString(), "(1.00, 2.00, 3.00)");
  // -0.125 is exact in binary, so this is a true tie and goes to the even digit, -0.12.
  EXPECT_EQ((Vector2{-0.125f, 1234.5f}).ToString(), "(-0.12, 1234.50)");
  EXPECT_EQ((Vector4{1, 2, 3, 4}).ToString(1), "(1.0, 2.0, 3.0, 4.0)");
  EXPECT_EQ(Vector3::positiveInfinity.ToString(), "(Infinity, Infinity, Infinity)");
  EXPECT_EQ((Vector3Int{1, -2, 3}).ToString(), "(1, -2, 3)");
}

TEST(IntVector, DivisionByZeroThrows) {
  EXPECT_THROW((Vector2Int{1, 2}) / 0, DivideByZeroError);
  EXPECT_THROW((Vector3Int{1, 2, 3}) / 0, DivideByZeroError);
  Vector3Int v{4, 5, 6};
  EXPECT_THROW(v /= 0, DivideByZeroError);
  // The divisor is checked before a component is written, so a failed division leaves the vector
  // whole.
  EXPECT_EQ(v, (Vector3Int{4, 5, 6}));
  // The quotient, 2147483648, is one above INT_MAX.
  EXPECT_THROW((Vector2Int{INT_MIN, 0}) / -1, OverflowError);
  // Division truncates towards zero, so -7 / 2 is -3 and not -4.
  EXPECT_EQ((Vector3Int{7, -7, 0}) / 2, (Vector3Int{3, -3, 0}));
}

TEST(IntVector, WrapsHashesAndConverts) {
  // Signed overflow is undefined in C++, so wrapping has to be done deliberately, for instance
  // through unsigned arithmetic.
  EXPECT_EQ((Vector2Int{INT_MAX, 0}) + Vector2Int::right, (Vector2Int{INT_MIN, 0}));
  EXPECT_EQ(-(Vector3Int{INT_MIN, 0, 0}), (Vector3Int{INT_MIN, 0, 0}));
  // The sum is just under 2^63, so it fits a signed 64-bit result but would overflow an int.
  EXPECT_EQ((Vector2Int{INT_MAX, INT_MAX}).SqrMagnitude(), 2LL * INT_MAX * INT_MAX);

  std::unordered_set<Vector3Int> cells;
  for (int x = -3; x <= 3; ++x) {
    for (int z = -3; z <= 3; ++z) cells.insert({x, 0, z});
  }
  EXPECT_EQ(cells.size(), 49u);
  EXPECT_TRUE(cells.contains({-3, 0, 3}));
  // Swapped components are different keys, and the repeated one is stored once.
  EXPECT_EQ(std::unordered_set<Vector2Int>({{1, 2}, {2, 1}, {1, 2}}).size(), 2u);

  const Vector3 widened = Vector3Int{1, 2, 3};
  EXPECT_EQ(widened, (Vector3{1, 2, 3}));
  // Halves go to the even neighbour on both sides of zero.
  EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -1.5f}), (Vector2Int{2, -2}));
  // Flooring takes -0.5 down to -1, and a value too large for an int stops at INT_MAX.
  EXPECT_EQ(Vector3Int::FloorToInt({-0.5f, 0.5f, 1e20f}), (Vector3Int{-1, 0, INT_MAX}));
}

}  // namespace
}  // namespace Core
