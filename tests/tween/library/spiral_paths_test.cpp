/*
 * Evaluates spiral and ellipse paths at chosen factors, with no moving object or playback. Both
 * tweens are created without an animation and asked for positions directly, while their shape
 * fields are changed between calls, so a result has to follow the current fields. Beyond factor 1
 * the two differ: the spiral stays at its end and the revolution goes on round.
 */
#include "tween/library/spiral_paths.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "tween/engine/movra_create.h"

namespace Zyn::Movrakit {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST(TweenSpiral, WindsOutInThePlaneFacingItsDirection) {
  ::Testing::TestEngine engine;
  TweenSpiral& spiral = Movra::CreateWithoutAnimation<TweenSpiral>();
  EXPECT_EQ(spiral.Turn, 3);
  spiral.Direction = TargetDirectionData(Vector3{0, 0, 1});
  spiral.Turn = 1;
  spiral.Radius = 2;
  // The distance from the centre grows with the factor: a quarter of radius 2 is 0.5. With one
  // turn, a quarter has swung from up to x.
  ExpectNear(spiral.GetPositionByFactor(0.25f), {0.5f, 0, 0});
  ExpectNear(spiral.GetPositionByFactor(1), {0, 2, 0});
  ExpectNear(spiral.GetPositionByFactor(3), {0, 2, 0});  // clamped

  spiral.Direction = TargetDirectionData(Vector3{1, 0, 0});
  // Facing along x, the spiral lies in the plane x = 0 at whatever factor it is read.
  for (float t : {0.1f, 0.3f, 0.7f}) EXPECT_NEAR(spiral.GetPositionByFactor(t).x, 0, 1e-4);
  spiral.Start.SetPosition({5, 0, 0});
  EXPECT_NEAR(spiral.GetPositionByFactor(0.4f).x, 5, 1e-4);

  TargetDirectionData direction;
  EXPECT_EQ(direction.GetPosition(), Vector3::forward);
  EXPECT_EQ(static_cast<Vector3>(TargetDirectionData(Vector3{1, 2, 3})), (Vector3{1, 2, 3}));
}

TEST(TweenRevolution, TravelsOnceRoundItsEllipse) {
  ::Testing::TestEngine engine;
  TweenRevolution& revolution = Movra::CreateWithoutAnimation<TweenRevolution>();
  ExpectNear(revolution.GetPositionByFactor(0), {1, 0, 0});
  ExpectNear(revolution.GetPositionByFactor(0.25f), {0, 1, 1});  // both sines: a tilted circle
  revolution.Radius = {2, 0, 0};
  ExpectNear(revolution.GetPositionByFactor(0.5f), {-2, 0, 0});
  ExpectNear(revolution.GetPositionByFactor(1), {2, 0, 0});
  revolution.Center.SetPosition({0, 1, 0});
  revolution.Deviation = {0, 0, 3};
  // One and a half turns end opposite the start, at x = -2; the centre then adds 1 to y and the
  // deviation 3 to z.
  ExpectNear(revolution.GetPositionByFactor(1.5f), {-2, 1, 3});  // past 1 it goes on round
  revolution.Reset();
  EXPECT_EQ(revolution.Radius, Vector3::one);
  EXPECT_EQ(revolution.Center.GetPosition(), Vector3::zero);
}

}  // namespace
}  // namespace Zyn::Movrakit
