/*
 * Checks that the transform shortcuts and the rigidbody look-at give tweens with the expected
 * start, end and settings, and that a look-at fixes its aim at the call. The first test reads the
 * returned tweens without advancing time, while the second lets a look-at finish and reads the
 * pose it leaves.
 */
#include "tween/api/transform_extension.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/api/movra_physics.h"

namespace Zyn::Movrakit {
namespace {

namespace X = TransformExtension;

TEST(TransformExtension, ShortcutsForwardToTheirFactories) {
  ::Testing::TestEngine engine;
  SceneObject& parent = SceneObject::Create("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  SceneObject& object = SceneObject::Create("moved");
  Engine::Transform& t = object.GetTransform();
  t.SetParent(&parent.GetTransform(), false);
  t.SetLocalPosition({1, 0, 0});

  TweenPosition& local = X::TweenPosition(t, Vector3{2, 0, 0}, 0.5f, SpaceMode::Local);
  EXPECT_EQ(local.From, (Vector3{1, 0, 0}));
  EXPECT_EQ(local.Space, SpaceMode::Local);
  EXPECT_EQ(local.Duration, 0.5f);
  // Without a space mode the start is the world position, the parent's 10 plus the local 1, where
  // the local tween above starts from 1.
  EXPECT_EQ(X::TweenPosition(t, Vector3{0, 0, 0}, 1).From, (Vector3{11, 0, 0}));
  // A single number fills all three axes.
  EXPECT_EQ(X::TweenScale(t, 0.f, 2.f, 1).To, (Vector3{2, 2, 2}));
  EXPECT_EQ(X::TweenEulerAngles(t, Vector3{0, 0, 0}, Vector3{0, 90, 0}, 1).To, (Vector3{0, 90, 0}));
  TweenShake& shake = X::ShakeRotation(t, 10.f, 5, 1);
  EXPECT_FALSE(shake.EnablePosition());
  EXPECT_TRUE(shake.EnableRotation());
  EXPECT_EQ(shake.ShakeData->Count, 5);
  EXPECT_EQ(X::GetTweenAnimations(t), nullptr);
}

TEST(TransformExtension, LookAtAimsOnceAtTheCall) {
  ::Testing::TestEngine engine;
  SceneObject& object = SceneObject::Create("looker");
  Vector3 point{5, 0, 0};
  X::TweenLookAt(object.GetTransform(), point, 0.5f);
  point = {0, 0, -5};  // not followed
  // Longer than the tween's half second, so the final pose is read.
  engine.Seconds(1);
  const Vector3 forward = object.GetTransform().Forward();
  EXPECT_NEAR(forward.x, 1, 1e-4);
  EXPECT_NEAR(object.GetTransform().Up().y, 1, 1e-4);

  Engine::Rigidbody& body = SceneObject::Create("body").AddComponent<Engine::Rigidbody>();
  TweenRigidbodyRotation& turn = RigidbodyExtension::TweenLookAt(body, Vector3{0, 0, -3}, 1);
  // The body stands at the origin, so the point itself is the direction to look in.
  EXPECT_EQ(turn.To, Quaternion::LookRotation(Vector3{0, 0, -3}));
  EXPECT_EQ(turn.From, body.Rotation());
}

}  // namespace
}  // namespace Zyn::Movrakit
