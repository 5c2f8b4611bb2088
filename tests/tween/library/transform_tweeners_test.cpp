/*
 * Plays position, rotation, scale and whole-transform tweens on real scene objects and lets engine
 * time run past their end. The tests cover where a tween without a start value begins, how a speed
 * replaces a duration, how far an ease may overshoot, and when reference poses are read. Final
 * positions are compared exactly, since a finished tween must land on its end value.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/api/movra_transforms.h"
#include "tween/engine/ease_type.h"

namespace Zyn::Movrakit {
namespace {

TEST(TransformTweeners, ToFormsStartFromTheCurrentValueInTheirSpace) {
  Testing::TestEngine engine;
  SceneObject& parent = SceneObject::Create("parent");
  // Moves the parent far away so that the spaces can't be mixed up: the child's x is 1 in local
  // space but 101 in the world.
  parent.GetTransform().SetPosition({100, 0, 0});
  SceneObject& child = SceneObject::Create("child");
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  child.GetTransform().SetLocalPosition({1, 0, 0});

  TweenPosition& local = Movra::Position(child.GetTransform(), Vector3{5, 0, 0}, 0.5f, SpaceMode::Local);
  EXPECT_EQ(local.From, (Vector3{1, 0, 0}));
  // A single number stands for all three axes, as the final scale of (2, 2, 2) shows.
  TweenScale& scale = Movra::Scale(parent.GetTransform(), 2, 0.5f);
  EXPECT_EQ(scale.From, Vector3::one);
  engine.Seconds(1);
  EXPECT_EQ(child.GetTransform().LocalPosition(), (Vector3{5, 0, 0}));
  EXPECT_EQ(parent.GetTransform().LocalScale(), (Vector3{2, 2, 2}));

  Movra::Position(child.GetTransform(), Vector3{0, 0, 0}, Vector3{0, 3, 0}, 0.5f);  // world space by default
  Movra::EulerAngles(child.GetTransform(), Vector3{0, 90, 0}, 0.5f);
  engine.Seconds(1);
  EXPECT_EQ(child.GetTransform().Position(), (Vector3{0, 3, 0}));
  EXPECT_NEAR(child.GetTransform().EulerAngles().y, 90, 1e-3);
}

TEST(TransformTweeners, ASpeedBasedPositionRunsForDistanceOverSpeed) {
  Testing::TestEngine engine;
  SceneObject& object = SceneObject::Create("moved");
  TweenPosition& tween = Movra::Position(object.GetTransform(), Vector3{0, 0, 0}, Vector3{3, 4, 0}, 10);
  // The 10 passed as duration now counts as a speed: the distance from (0, 0, 0) to (3, 4, 0) is
  // 5, so the run takes 0.5 seconds.
  tween.SetSpeedBased();
  engine.Seconds(0.4);
  EXPECT_TRUE(tween.Animation()->IsPlaying());
  EXPECT_NEAR(tween.Animation()->RuntimeDuration, 0.5f, 1e-6);
  engine.Seconds(0.2);
  EXPECT_EQ(object.GetTransform().Position(), (Vector3{3, 4, 0}));
}

TEST(TransformTweeners, AnOvershootingEaseDrivesAPositionPastItsEnd) {
  Testing::TestEngine engine;
  SceneObject& object = SceneObject::Create("moved");
  Movra::Position(object.GetTransform(), Vector3{0, 0, 0}, Vector3{10, 0, 0}, 1).SetEase(EaseType::OutBack);
  float furthest = 0;
  // Steps one frame at a time to catch the peak, which lies between start and end. The loop must
  // also outlast the one-second tween, or the exact final check would fail.
  for (int i = 0; i < 70; ++i) {
    engine.Frames(1);
    furthest = std::max(furthest, object.GetTransform().Position().x);
  }
  EXPECT_GT(furthest, 10.5f);
  EXPECT_EQ(object.GetTransform().Position(), (Vector3{10, 0, 0}));
}

TEST(TransformTweeners, ATransformTweenFollowsItsReferencePoses) {
  Testing::TestEngine engine;
  SceneObject& moved = SceneObject::Create("moved");
  SceneObject& from = SceneObject::Create("from");
  SceneObject& to = SceneObject::Create("to");
  to.GetTransform().SetPosition({4, 0, 0});
  to.GetTransform().SetLocalScale({3, 3, 3});
  TweenTransform& tween = Movra::Transform(moved.GetTransform(), from.GetTransform(), to.GetTransform(), 0.5f);
  tween.SetAxisY(false);
  to.GetTransform().SetPosition({8, 0, 0});  // read at every sample
  engine.Seconds(1);
  EXPECT_EQ(moved.GetTransform().Position(), (Vector3{8, 0, 0}));
  // Scale reaches 3 on y as well, although the y axis was switched off.
  EXPECT_EQ(moved.GetTransform().LocalScale(), (Vector3{3, 3, 3}));
}

}  // namespace
}  // namespace Zyn::Movrakit
