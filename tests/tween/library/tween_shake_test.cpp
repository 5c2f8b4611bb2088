/*
 * Shakes an object's position, rotation and scale, and checks that it comes back to its captured
 * pose, that a destroyed target is reported once, and that shake data passed in by a caller
 * survives pooling. Exact offsets are tested in Definite mode; the other tests check only the
 * state around a shake.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/api/movra_transforms.h"

namespace Zyn::Movrakit {
namespace {

TEST(TweenShake, ADefiniteShakeSwingsOutAndRestsAtItsStart) {
  Testing::TestEngine engine;
  SceneObject& object = SceneObject::Create("shaken");
  object.GetTransform().SetPosition({1, 1, 1});
  TweenShake& shake = Movra::ShakePosition(object.GetTransform(), Vector3{0, 1, 0}, 1, 1);
  shake.SetShakeMode(ShakeMode::Definite);
  shake.PreSample();
  shake.Sample(0.25f);
  // The single swing peaks a quarter of the way in. Strength 1 with three quarters of the time
  // left gives 0.75 on top of the starting y of 1.
  EXPECT_NEAR(object.GetTransform().Position().y, 1.75f, 1e-5);
  shake.Sample(0.5f);
  EXPECT_NEAR(object.GetTransform().Position().y, 1, 1e-5);
  engine.Seconds(1.2);
  EXPECT_EQ(object.GetTransform().Position(), (Vector3{1, 1, 1}));
}

TEST(TweenShake, AStopPutsBackOnlyWhatWasCapturedOnALiveTarget) {
  Testing::TestEngine engine;
  SceneObject& object = SceneObject::Create("shaken");
  TweenShake& shake = Movra::ShakeRotation(object.GetTransform(), 10, 5, 1);
  // Stops in mid-shake, so there is a rotation to put back.
  engine.Frames(10);
  EXPECT_NE(object.GetTransform().EulerAngles(), Vector3::zero);
  object.GetTransform().SetLocalScale({2, 2, 2});  // not shaken: left alone
  shake.Stop();
  engine.Frames(2);
  EXPECT_NEAR(Quaternion::Angle(object.GetTransform().Rotation(), Quaternion::identity), 0, 1e-3);
  EXPECT_EQ(object.GetTransform().LocalScale(), (Vector3{2, 2, 2}));

  SceneObject& doomed = SceneObject::Create("doomed");
  Movra::Shake(doomed.GetTransform(), ShakeMode::Random, 1, 1, 1, 3, 1);
  engine.Frames(3);
  // Destroyed while the shake runs; the time that follows covers the rest of its one second, and
  // the error count must still stay at one.
  DestroyImmediate(doomed);
  engine.Seconds(1.2);
  EXPECT_EQ(engine.Errors(), 1) << engine.LogText();  // the failing sample, and no failing hand-back
}

TEST(TweenShake, ACallersDataIsSharedAndLeftAloneWhenTheShakeIsReused) {
  Testing::TestEngine engine;
  SceneObject& object = SceneObject::Create("shaken");
  auto data = std::make_shared<TweenShakeData>();
  data->Rotation = {0, 45, 0};
  data->Count = 2;
  TweenShake& first = Movra::Shake(object.GetTransform(), data, 0.1f);
  EXPECT_EQ(first.ShakeData, data);
  EXPECT_TRUE(first.EnableScale());
  engine.Seconds(0.5);
  TweenShake& second = Movra::ShakeScale(object.GetTransform(), 0.5f, 3, 0.1f);
  ASSERT_EQ(&second, &first);
  // The reused tweener must have let go of the caller's data, or setting the count to 3 would have
  // changed it there too.
  EXPECT_NE(second.ShakeData, data);
  EXPECT_EQ(data->Rotation, (Vector3{0, 45, 0}));
  EXPECT_EQ(data->Count, 2);
  EXPECT_EQ(second.ShakeData->Count, 3);
  EXPECT_FALSE(second.EnablePosition());
}

}  // namespace
}  // namespace Zyn::Movrakit
