/*
 * Checks rotations mostly by what they do to vectors, since two quaternions of opposite sign are
 * the same turn. The tests fix the handedness and the order of Euler angles first, then go through
 * reading angles back, aiming, blending and degenerate input. Where angles have more than one
 * valid reading, the rotation is compared instead of the numbers.
 */
#include "core/maths/quaternion.h"

#include <gtest/gtest.h>

#include "expect_near.h"

namespace Core {
namespace {

TEST(Quaternion, TurnsInTheLeftHandedSpace) {
  // A positive turn about y carries x to -z and z to x, which pins the sign of the angle.
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3{1, 0, 0}, {0, 0, -1}));
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right));
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down));
  EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up));
  // z is applied first, then x, then y.
  const Quaternion q = Quaternion::Euler(30, 40, 50);
  // In a product the right factor acts first, so z stands last. The check below nests the turns on
  // a vector to show that both ways agree.
  EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50)));
  EXPECT_TRUE(Near(
      q * Vector3{1, 2, 3},
      Quaternion::Euler(0, 40, 0) * (Quaternion::Euler(30, 0, 0) * (Quaternion::Euler(0, 0, 50) * Vector3{1, 2, 3}))));
}

TEST(Quaternion, EulerAnglesRoundTripIn0To360) {
  const Vector3 cases[] = {
      {0, 0, 0},     {10, 20, 30},   {-30, 0, 0},    {0, -90, 0},   {45, 135, 225}, {89, 1, 359},
      {-89, 180, 5}, {0, 359.9f, 0}, {60, 300, 270}, {1e-4f, 0, 0}, {0, 0, 720},
  };
  for (const Vector3 degrees : cases) {
    const Vector3 read = Quaternion::Euler(degrees).EulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(read[axis], 0.f) << degrees.ToString();
      // The upper limit is exclusive: a full turn has to read as 0, and rounding near it must not
      // yield 360.
      EXPECT_LT(read[axis], 360.f) << degrees.ToString();
      // Compares modulo a full turn, since -30 reads back as 330 and 720 as 0.
      EXPECT_NEAR(Mathf::DeltaAngle(read[axis], degrees[axis]), 0.f, 2e-3f)
          << degrees.ToString() << " read " << read.ToString(4);
    }
  }
  EXPECT_TRUE(Near(Quaternion::Euler(-30, 0, 0).EulerAngles(), {330, 0, 0}, 1e-3f));

  // Beyond x = 90 the angles read differently but give the same rotation, straight up and down included.
  for (const Vector3 degrees : {Vector3{120, 10, 20}, Vector3{90, 30, 40}, Vector3{-90, 30, 40}, Vector3{270, 5, 0}}) {
    // At x = 90 or -90 the y and z turns share one axis, so only their combination can be
    // recovered and the separate angles need not match.
    const Quaternion rotation = Quaternion::Euler(degrees);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(rotation.EulerAngles()), rotation, 0.05f)) << degrees.ToString();
  }
  Quaternion set;
  set.SetEulerAngles({0, 90, 0});
  EXPECT_TRUE(Near(set.EulerAngles(), {0, 90, 0}, 1e-3f));
}

TEST(Quaternion, LooksAndTurnsFromTo) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
  // Straight up and down are parallel to the usual up vector, where a cross product with it gives
  // no sideways axis.
  const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {0, 1, 0}, {0, -1, 0}, {-0.3f, 0.1f, -5}};
  for (const Vector3 direction : directions) {
    const Quaternion look = Quaternion::LookRotation(direction);
    EXPECT_TRUE(Near(look * Vector3::forward, direction.Normalized())) << direction.ToString();
    const Quaternion turn = Quaternion::FromToRotation(Vector3::right, direction);
    EXPECT_TRUE(Near(turn * Vector3::right, direction.Normalized())) << direction.ToString();
  }
  // Up stays up when looking level.
  EXPECT_TRUE(Near(Quaternion::LookRotation({1, 0, 1}) * Vector3::up, Vector3::up));
  // Opposite vectors have a zero cross product, so the axis of the half turn has to be chosen some
  // other way.
  EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::up, Vector3::down) * Vector3::up, Vector3::down));
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, InterpolatesBetweenItsEnds) {
  const Quaternion a = Quaternion::Euler(0, 10, 0);
  const Quaternion b = Quaternion::Euler(0, 100, 0);
  const Quaternion far = Quaternion{-b.x, -b.y, -b.z, -b.w};  // the same rotation as b
  // Both functions clamp the blend factor, so 2 ends at b.
  for (const auto& blend : {&Quaternion::Slerp, &Quaternion::Lerp}) {
    EXPECT_TRUE(SameRotation(blend(a, b, 0), a));
    EXPECT_TRUE(SameRotation(blend(a, b, 1), b));
    EXPECT_TRUE(SameRotation(blend(a, b, 2), b));
    EXPECT_TRUE(SameRotation(blend(a, far, 1), b));
  }
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 55, 0)));
  // The sign of one end has to be flipped when the two point apart, or the blend would take the
  // long way round and miss 55.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, far, 0.5f), Quaternion::Euler(0, 55, 0)));
  // Without clamping, 10 + 2 * 90 = 190.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 190, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 40, 0)));
  // The turn still open is 90 degrees, so a larger step stops at b.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 300), b));
  EXPECT_FLOAT_EQ(Quaternion::Angle(a, b), 90.f);
  // Equal ends have an angle of 0, whose sine the usual formula divides by.
  EXPECT_EQ(Quaternion::Slerp(a, a, 0.5f), a);
}

TEST(Quaternion, InvertsAndNormalisesSafely) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
  // A zero quaternion has no length to divide by, so it is treated as no rotation here and in the
  // checks below.
  EXPECT_EQ(Quaternion::Inverse(Quaternion{0, 0, 0, 0}), Quaternion::identity);
  EXPECT_EQ((Quaternion{0, 0, 0, 0}).Normalized(), Quaternion::identity);
  EXPECT_TRUE(Near(Quaternion{0, 0, 0, 0} * Vector3{1, 2, 3}, {1, 2, 3}));
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);

  float angle;
  Vector3 axis;
  // The axis is passed with length 2 and comes back with length 1, while the angle is unaffected.
  Quaternion::AngleAxis(70, {0, 0, 2}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 70.f, 1e-4f);
  EXPECT_TRUE(Near(axis, Vector3::forward));
  EXPECT_EQ(Quaternion::identity.ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

}  // namespace
}  // namespace Core
