/*
 * Follows a tossed object along a parabola whose points are cached in a list, and checks the cache
 * at its apex, at both ends, after pooling and with speed-based timing. Sampling reads the cached
 * points, so the finish is the last cached point and not the exact end, which is why finished arcs
 * are compared within 0.05.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/api/movra_transforms.h"
#include "tween/engine/ease_type.h"

namespace Zyn::Movrakit {
namespace {

TEST(TweenParabola, PassesItsApexHalfWayAndEndsOnTheLastCachedPoint) {
  Testing::TestEngine engine;
  SceneObject& object = SceneObject::Create("tossed");
  TweenParabola& arc = Movra::Parabola(object.GetTransform(), {0, 0, 0}, {10, 0, 0}, 2, 1);
  // An ASSERT, because the front and back of the list are read below.
  ASSERT_EQ(arc.CachePositionList.size(), 1001u);
  arc.PreSample();
  arc.Sample(0.5f);
  const Vector3 apex = object.GetTransform().Position();
  EXPECT_NEAR(apex.x, 5, 1e-3);
  EXPECT_NEAR(apex.y, 2, 1e-3);
  arc.Sample(1.3f);  // clamped: no ease drives a path past its end
  EXPECT_EQ(object.GetTransform().Position(), arc.CachePositionList.back().Position);
  EXPECT_LT(arc.CachePositionList.back().Position.x, 10);
  arc.Sample(0.0000005f);
  EXPECT_EQ(object.GetTransform().Position(), arc.CachePositionList.front().Position);
}

TEST(TweenParabola, APooledArcFollowsItsNewShapeNotItsOldCache) {
  Testing::TestEngine engine;
  SceneObject& object = SceneObject::Create("tossed");
  TweenParabola& first = Movra::Parabola(object.GetTransform(), {0, 0, 0}, {10, 0, 0}, 2, 0.2f);
  // Changed from its default so that the reused tweener can show it was reset.
  first.KeepForward = true;
  engine.Seconds(0.5);
  EXPECT_NEAR(object.GetTransform().Position().x, 10, 0.05);
  // Heads along z instead of x: points left over from the first arc would show up as a non-zero x.
  TweenParabola& second = Movra::Parabola(object.GetTransform(), {0, 0, 0}, {0, 0, -6}, 1, 0.2f);
  ASSERT_EQ(&second, &first);
  EXPECT_FALSE(second.KeepForward);
  engine.Seconds(0.5);
  EXPECT_NEAR(object.GetTransform().Position().z, -6, 0.05);
  EXPECT_NEAR(object.GetTransform().Position().x, 0, 1e-4);
}

TEST(TweenParabola, SpeedBasedArcsSpaceBySpeed) {
  Testing::TestEngine engine;
  SceneObject& object = SceneObject::Create("tossed");
  // Height 0 flattens the arc into a straight line, so its length is simply 10.
  TweenParabola& arc = Movra::Parabola(object.GetTransform(), {0, 0, 0}, {10, 0, 0}, 0, 1);
  arc.SetDuration(20).SetSpeedBased();  // 10 units at 20 a second: half a second
  engine.Seconds(0.3);
  EXPECT_TRUE(arc.Animation()->IsPlaying());
  EXPECT_NEAR(arc.Animation()->RuntimeDuration, 0.5f, 1e-3);
  engine.Seconds(0.4);
  EXPECT_FALSE(arc.IsSpawned());
  EXPECT_NEAR(object.GetTransform().Position().x, 10, 0.05);
}

}  // namespace
}  // namespace Zyn::Movrakit
