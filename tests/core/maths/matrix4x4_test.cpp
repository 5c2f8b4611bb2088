/*
 * Checks 4x4 transforms by comparing them with the same work done directly on vectors and
 * quaternions, then looks at inverses and projections. The tests cover the path both ways:
 * position, rotation and scale are composed into a matrix, read back out of it and undone by its
 * inverse, including scales that have no true inverse.
 */
#include "core/maths/matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/errors.h"
#include "expect_near.h"

namespace Core {
namespace {

// Reads the elements through the flat index and stops at the first NaN or infinity.
bool AllFinite(const Matrix4x4& m) {
  for (int i = 0; i < 16; ++i) {
    if (!std::isfinite(m[i])) return false;
  }
  return true;
}

TEST(Matrix4x4, TrsScalesRotatesThenMoves) {
  const Vector3 position{1, 2, 3};
  const Quaternion rotation = Quaternion::Euler(10, 20, 30);
  const Vector3 scale{2, 3, 4};
  const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
  const Vector3 point{0.5f, -1, 2};
  EXPECT_TRUE(Near(m.MultiplyPoint(point), rotation * Vector3::Scale(scale, point) + position));
  // The last row of such a matrix is 0, 0, 0, 1, so leaving out the divide by w changes nothing.
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(point), m.MultiplyPoint(point)));
  // A direction is scaled and rotated but not moved.
  EXPECT_TRUE(Near(m.MultiplyVector(point), rotation * Vector3::Scale(scale, point)));
  EXPECT_TRUE(Near(m.GetPosition(), position));
  EXPECT_TRUE(Near(m.LossyScale(), scale));
  EXPECT_TRUE(SameRotation(m.Rotation(), rotation));
  EXPECT_EQ(m, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale));
  // Column-major: the translation is the last column.
  EXPECT_EQ(m[12], 1.f);
  // The call form takes row, then column, so this is the y of the translation; as a flat index it
  // is 3 * 4 + 1 = 13.
  EXPECT_EQ(m(1, 3), 2.f);
  EXPECT_EQ(m.GetColumn(3), (Vector4{1, 2, 3, 1}));
  EXPECT_THROW(m(4, 0), IndexOutOfRangeError);
}

TEST(Matrix4x4, InvertsAndFallsBackWithoutNaN) {
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  EXPECT_EQ(m * m.Inverse(), Matrix4x4::identity);
  EXPECT_EQ(m.Inverse(), Matrix4x4::InverseTRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4}));
  // Rotation and translation leave the determinant alone, so it is 2 * 3 * 4.
  EXPECT_NEAR(m.Determinant(), 24.f, 1e-4f);

  const Vector3 flatScales[] = {{0, 1, 1}, {1, 0, 1}, {0, 0, 0}};
  for (const Vector3 scale : flatScales) {
    const Quaternion rotation = Quaternion::Euler(0, 90, 0);
    const Matrix4x4 flat = Matrix4x4::TRS({5, 6, 7}, rotation, scale);
    // A flattened matrix cannot be inverted, and the zero matrix is the agreed answer.
    EXPECT_EQ(flat.Inverse(), Matrix4x4::zero) << scale.ToString();
    const Matrix4x4 inverse = Matrix4x4::InverseTRS({5, 6, 7}, rotation, scale);
    EXPECT_TRUE(AllFinite(inverse)) << scale.ToString();
    // The axes that keep their size still map back.
    const Vector3 local = Vector3::Scale(scale, {1, 1, 1});
    EXPECT_TRUE(Near(inverse.MultiplyPoint(flat.MultiplyPoint(local)), local)) << scale.ToString();
  }
  // The product of these scales, 1e-90, underflows to zero in a float although no single scale is
  // zero.
  EXPECT_TRUE(AllFinite(Matrix4x4::TRS({}, Quaternion::identity, {1e-30f, 1e-30f, 1e-30f}).Inverse()));
}

TEST(Matrix4x4, ProjectsIntoTheClipCube) {
  const Matrix4x4 perspective = Matrix4x4::Perspective(60, 16.f / 9.f, 0.3f, 1000);
  // The view looks along -z. After the divide by w the near plane lands on -1 and the far plane on
  // 1.
  EXPECT_NEAR(perspective.MultiplyPoint({0, 0, -0.3f}).z, -1.f, 1e-4f);
  EXPECT_NEAR(perspective.MultiplyPoint({0, 0, -1000}).z, 1.f, 1e-4f);
  // Half of the 60 degree field is 30, so at depth 10 the top edge is about 5.77 up and must map
  // to y = 1.
  const float halfHeight = std::tan(30 * Mathf::Deg2Rad) * 10;
  EXPECT_NEAR(perspective.MultiplyPoint({0, halfHeight, -10}).y, 1.f, 1e-5f);

  const Matrix4x4 ortho = Matrix4x4::Ortho(0, 1080, 0, 1920, -1, 1);
  EXPECT_TRUE(Near(ortho.MultiplyPoint({1080, 1920, 0}), {1, 1, 0}));
  EXPECT_TRUE(Near(ortho.MultiplyPoint({540, 0, 1}), {0, -1, -1}));

  // Looking along +z with y up is the unrotated pose, unlike the projection above, which looks
  // along -z.
  const Matrix4x4 look = Matrix4x4::LookAt({0, 0, 0}, {0, 0, 5}, Vector3::up);
  EXPECT_TRUE(look.IsIdentity());
}

}  // namespace
}  // namespace Core
