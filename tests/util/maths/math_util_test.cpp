/*
 * Checks the maths helpers on small inputs whose results can be worked out by hand: angles, plane
 * and space geometry, point generators, curves, and rounding with remapping. Many cases pin what
 * happens at the edges, such as parallel lines, empty input, zero vectors and parameters out of
 * range. Several functions report success by their return value and write the answer to an output
 * argument, so the tests also look at that argument after a failure.
 */
#include "util/maths/math_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/errors.h"

namespace Zyn::Maths {
namespace {

using namespace MathUtil;

// Compares each component by itself, so the distance between the vectors may be slightly more than
// the tolerance.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathUtil, AnglesClampAndAlwaysEnd) {
  struct Case {
    float angle, expected;
  };
  // Whole turns keep the side they come from: 720 ends at 360, while -720 ends at 0. For -1e30 the
  // expected value is the function's own result, so the range checks below do the work there. At
  // that size a float does not change when 360 is added, so stepping by turns would not end.
  for (const Case& c : {Case{-30, 330}, Case{720, 360}, Case{360, 360}, Case{0, 0}, Case{-720, 0}, Case{370, 10},
                        Case{-1e30f, ClampAngle360(-1e30f)}}) {
    const float result = ClampAngle360(c.angle);
    EXPECT_FLOAT_EQ(result, c.expected) << c.angle;
    EXPECT_GE(result, 0.f);
    EXPECT_LE(result, 360.f);
  }
  EXPECT_TRUE(std::isnan(ClampAngle360(-std::numeric_limits<float>::infinity())));
  // The shorter way from 350 to 10 is +20 degrees, so halfway is 360. The result is not wrapped
  // back to 0.
  EXPECT_FLOAT_EQ(Clerp(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(Clerp(10, 350, 0.5f), 0);
  EXPECT_NEAR(Bounce(0), 0.0032f, 0.0001f);
  EXPECT_FALSE(std::isnan(Angle({1, 0, 0}, {1, 1e-8f, 0}))) << "rounding gives no NaN";
  EXPECT_NEAR(Angle({1, 0, 0}, {0, 1, 0}), 90, 1e-3f);
  // A vector along the plane's normal stands at a quarter turn to the plane.
  EXPECT_NEAR(AngleVectorPlane({0, 1, 0}, {0, 1, 0}), HalfPi, 1e-5f) << "radians";
  EXPECT_NEAR(AngleSigned({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90, 1e-3f);
}

TEST(MathUtil, PlanarGeometry) {
  const Vector2 turned = Rotate(Vector2{1, 0}, Vector2{0, 0}, 90);
  EXPECT_NEAR(turned.x, 0, 1e-5f);
  EXPECT_NEAR(turned.y, -1, 1e-5f) << "positive angles turn clockwise";
  // The Vector2 form measures to the segment, whose nearest point here is the end (0, 0): the
  // distance is 5. The Vector3 form below measures to the endless line and gives 4 for the same
  // points.
  EXPECT_FLOAT_EQ(DistancePointToLine(Vector2{3, 4}, Vector2{0, 0}, Vector2{-5, 0}), 5) << "beyond an end";
  EXPECT_FLOAT_EQ(DistancePointToLine(Vector2{2, 3}, Vector2{0, 0}, Vector2{5, 0}), 3);
  EXPECT_FLOAT_EQ(DistancePointToLine(Vector3{3, 4, 0}, Vector3{0, 0, 0}, Vector3{-5, 0, 0}), 4) << "infinite line";

  Vector2 at;
  EXPECT_TRUE(LineSegmentIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, at));
  EXPECT_EQ(at, (Vector2{1, 1}));
  EXPECT_TRUE(LineSegmentIntersection({0, 0}, {1, 0}, {1, 0}, {1, 5}, at)) << "ends included";
  EXPECT_EQ(at, (Vector2{1, 0}));
  // The endless lines would meet at (1, 1), but that lies outside the second segment, which starts
  // at x = 2.
  EXPECT_FALSE(LineSegmentIntersection({0, 0}, {1, 1}, {2, 0}, {3, -1}, at));
  EXPECT_FALSE(LineSegmentIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}, at)) << "parallel";
  // A failed call resets the output to zero and does not leave the earlier (1, 0) in place.
  EXPECT_EQ(at, Vector2::zero);

  const Vector2 square[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  EXPECT_TRUE(IsPointInPolygon({1, 1}, square, false));
  EXPECT_FALSE(IsPointInPolygon({3, 1}, square, true));
  // The last argument decides whether a point on the border counts as inside; (2, 1) lies on the
  // right edge.
  EXPECT_TRUE(IsPointInPolygon({2, 1}, square, true));
  EXPECT_FALSE(IsPointInPolygon({2, 1}, square, false));
  EXPECT_FALSE(IsPointInPolygon({1, 1}, {}, true));
  EXPECT_TRUE(IsPointInTriangle({0.5f, 0.5f}, {0, 0}, {2, 0}, {0, 2}));
  EXPECT_FALSE(IsPointInTriangle({1.5f, 1.5f}, {0, 0}, {2, 0}, {0, 2}));
  // The area is taken in the xz plane, so the height of 5 at one corner changes nothing: 2 * 3 =
  // 6.
  const Vector3 ring[] = {{0, 0, 0}, {2, 5, 0}, {2, 0, 3}, {0, 0, 3}};
  EXPECT_FLOAT_EQ(PolygonArea(ring), 6);
}

TEST(MathUtil, LineIntersectionsRefuseParallelAndSkewLines) {
  Vector3 at;
  // Lines are given as a point and a direction. The second one starts at (2, -1, 0) and goes up,
  // so it meets the x axis at (2, 0, 0).
  EXPECT_TRUE(LineIntersection({0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {0, 1, 0}, at));
  ExpectNear(at, {2, 0, 0});
  EXPECT_FALSE(LineIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, at)) << "parallel, opposite";
  EXPECT_EQ(at, Vector3::zero);
  EXPECT_FALSE(LineIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 0, 1}, at)) << "skew";
  float len1, len2;
  EXPECT_TRUE(LineIntersection({0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {0, 1, 0}, len1, len2));
  // The lengths are measured from each line's own point along its direction: 2 along the first and
  // 1 along the second.
  EXPECT_FLOAT_EQ(len1, 2);
  EXPECT_FLOAT_EQ(len2, 1);
  EXPECT_FALSE(LineIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, len1, len2));
  EXPECT_TRUE(std::isinf(len1) && std::isinf(len2));

  Vector3 a, b;
  // Skew lines are accepted here, since each line has its own nearest point; the two results
  // differ by 1 in y.
  EXPECT_TRUE(NearestPointsOnLines({0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 0, 1}, a, b));
  ExpectNear(a, {0, 0, 0});
  ExpectNear(b, {0, 1, 0});
  Vector3 point, direction;
  EXPECT_TRUE(PlaneIntersection({0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, point, direction));
  // The direction is the cross product of the normals in the order given: (0, 1, 0) x (1, 0, 0) =
  // (0, 0, -1). Swapping the planes would turn it round.
  ExpectNear(direction, {0, 0, -1});
  EXPECT_TRUE(LinePlaneIntersection({0, 5, 0}, {0, -1, 0}, {0, 1, 0}, {0, 1, 0}, at));
  ExpectNear(at, {0, 1, 0});
  // The projection falls at x = 5, beyond the segment, and is moved back to the end at x = 2.
  ExpectNear(ProjectPointOnLineSegment({0, 0, 0}, {2, 0, 0}, {5, 1, 0}), {2, 0, 0});
  // 1 stands for the side before the first end.
  EXPECT_EQ(PointOnWhichSideOfLineSegment({0, 0, 0}, {2, 0, 0}, {-1, 0, 0}), 1);
  ExpectNear(ProjectPointOnPlane({0, 1, 0}, {0, 1, 0}, {3, 5, 3}), {3, 1, 3});
}

TEST(MathUtil, PointGeneratorsEndAndHoldTheirPoints) {
  EXPECT_EQ(GetCirclePoints({0, 0, 0}, 1, 4).size(), 4u);
  // Points lie in the xz plane and four of them are 90 degrees apart, so the second is on the z
  // axis.
  ExpectNear(GetCirclePoints({0, 0, 0}, 1, 4)[1], {0, 0, 1});
  EXPECT_EQ(GetCirclePoints({0, 0, 0}, 1, 7).size(), 7u);
  EXPECT_EQ(GetCirclePoints({0, 0, 0}, 1, 720).size(), 720u) << "ends also when the step is 0";
  EXPECT_TRUE(GetCirclePoints({0, 0, 0}, 1, 0).empty());
  EXPECT_EQ(GetEllipsePoints({0, 0, 0}, 1, 2, 7).size(), 7u);

  const auto fan = GetSectorPoints({0, 0, 0}, {1, 0, 0}, 9);
  // The first point is the centre and the second the given starting point of the arc.
  ASSERT_EQ(fan.size(), 5u);
  EXPECT_EQ(fan[0], Vector3::zero);
  ExpectNear(fan[1], {1, 0, 0});
  const auto none = GetSectorPoints({1, 2, 3}, {2, 2, 3}, -30);
  ASSERT_EQ(none.size(), 1u) << "at least the centre";
  EXPECT_EQ(none[0], (Vector3{1, 2, 3}));
  EXPECT_EQ(GetSphereVertices({0, 0, 0}, 1, 0).size(), 2u);
  // Two vertices are there even for a count of 0; a count of 2 adds 2 * 360 = 720 more.
  EXPECT_EQ(GetSphereVertices({0, 0, 0}, 1, 2).size(), 722u);
}

TEST(MathUtil, CurvesAndPaths) {
  const Vector3 three[] = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
  // Two steps give three samples, both ends included. The middle one, at t = 0.5, is a quarter of
  // each end plus half of (1, 2, 0), which makes (1, 1, 0).
  const auto samples = GetBezierPoints(three, 2);
  ASSERT_EQ(samples.size(), 3u);
  ExpectNear(samples[1], {1, 1, 0});
  const Vector3 five[] = {{}, {}, {}, {}, {}};
  // Five control points are not supported and give no samples, as does a negative count of steps.
  EXPECT_TRUE(GetBezierPoints(five, 2).empty());
  EXPECT_TRUE(GetBezierPoints(three, -1).empty());
  ExpectNear(CatmullRom({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.5f), {1.5f, 0, 0});

  const Vector3 near[] = {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}};
  EXPECT_TRUE(GetCurvePathPoints(near).empty()) << "legs shorter than 4 units give no points";
  // A leg of 8 units gives 8 / 4 = 2 points, the last at its far end.
  const Vector3 far[] = {{0, 0, 0}, {8, 0, 0}};
  const auto curve = GetCurvePathPoints(far);
  ASSERT_EQ(curve.size(), 2u);
  ExpectNear(curve.back(), {8, 0, 0});
  EXPECT_THROW(GetPathControlPointGenerator({}), IndexOutOfRangeError);
  EXPECT_THROW(GetPathInterpValue(three, 0.5f), IndexOutOfRangeError);
}

TEST(MathUtil, RoundingAndRemapping) {
  struct Case {
    double value;
    int digits;
    double expected;
  };
  // Exact halves go to the even digit: 1250 to two digits is 1200, while 1350 is 1400. A value as
  // small as 0.0000005 becomes 0.
  for (const Case& c : {Case{0.0000005, 3, 0}, Case{1250, 2, 1200}, Case{1350, 2, 1400}, Case{1.2345, 3, 1.23},
                        Case{-1250, 2, -1200}, Case{0.125, 2, 0.12}}) {
    EXPECT_DOUBLE_EQ(RoundToSignificantDigits(c.value, c.digits), c.expected) << c.value;
  }
  // Too many digits raise an error and are not cut down to a limit.
  EXPECT_THROW(RoundToSignificantDigits(0.001, 20), ArgumentOutOfRangeError);
  EXPECT_FLOAT_EQ(RoundToSignificantDigitsFloat(1250.f, 2), 1200.f);
  EXPECT_TRUE(Approx(1.0f, 1.0000005f));
  EXPECT_FALSE(Approx(Vector3{0, 0, 0}, Vector3{0, 0, 0.1f}, 0.05f));
  EXPECT_DOUBLE_EQ(Exp2(10), 1024);
  // 15 lies halfway past the end of the input range 0 to 10. The clamped form stops at 100 where
  // the plain one goes on to 150.
  EXPECT_FLOAT_EQ(LinearClamped(15, 0, 10, 0, 100), 100);
  EXPECT_FLOAT_EQ(Linear(15, 0, 10, 0, 100), 150);
  EXPECT_FLOAT_EQ(SmoothStep(0.5f, 0, 1), 0.5f);
  // A parameter of 2 gives the end value. Without clamping, 3t² - 2t³ would be 12 - 16 = -4.
  EXPECT_FLOAT_EQ(Hermite(0, 10, 2), 10);
  EXPECT_GT(Berp(0, 1, 0.6f), 1) << "overshoots";
  // The length grows from 5 to 10, so each component doubles.
  ExpectNear(AddVectorLength(Vector3{3, 4, 0}, 5), {6, 8, 0});
  // A zero vector has no direction to scale along, so it stays zero.
  ExpectNear(SetVectorLength(Vector3{}, 5), Vector3::zero);
}

}  // namespace
}  // namespace Zyn::Maths
