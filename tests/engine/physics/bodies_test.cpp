#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace Engine::Testing {
namespace {

// A player as the game builds it: a dynamic body that does not fall or turn, moved by its transform.
SceneObject& Player(const Vector3& position) {
  SceneObject& player = MakeObject("player", position);
  AddBox(player);
  Rigidbody& body = player.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
  return player;
}

TEST(Bodies, TransformMovedBodyStopsAtWallsAndSlidesAlongThem) {
  // Walls 1 thick with faces at x = 4.5 and z = 4.5.
  AddBox(MakeObject("east", {5, 0, 0}), {1, 2, 40});
  AddBox(MakeObject("north", {0, 0, 5}), {40, 2, 1});
  SceneObject& player = Player(Vector3::zero);
  Transform& transform = player.GetTransform();
  // A kinematic brush ahead of the player, as the game mounts it, which the walls do not stop.
  SceneObject& sweeper = MakeObject("sweeper", {1, 0, 0}, &transform);
  sweeper.AddComponent<Rigidbody>().SetIsKinematic(true);
  sweeper.SetLayer(5);
  AddBox(sweeper, {0.5f, 0.5f, 0.5f});
  Physics::IgnoreLayerCollision(5, 0);
  float furthest = 0;
  for (int i = 0; i < 60; ++i) {
    transform.Translate({0.2f, 0, 0.05f}, Transform::Space::World);
    Steps();
    furthest = std::max(furthest, transform.Position().x);
    // The brush went where the player was put, not where the joystick meant it to be.
    EXPECT_NEAR(sweeper.GetComponent<Rigidbody>()->Position().x, transform.Position().x + 1, 1e-4f);
  }
  // Pushed out to the face at every step, while the motion along the wall went on.
  EXPECT_NEAR(furthest, 4, 0.01f);
  EXPECT_NEAR(transform.Position().x, 4, 0.01f);
  EXPECT_NEAR(transform.Position().z, 3, 0.01f);
  // Into the corner: stopped by both.
  for (int i = 0; i < 60; ++i) {
    transform.Translate({0.2f, 0, 0.2f}, Transform::Space::World);
    Steps();
  }
  EXPECT_NEAR(transform.Position().x, 4, 0.01f);
  EXPECT_NEAR(transform.Position().z, 4, 0.01f);
  EXPECT_EQ(transform.Position().y, 0);
  EXPECT_EQ(transform.Rotation(), Quaternion::identity);
  // The wall never moved the player on its own: the body carries no velocity from the pushes.
  EXPECT_LT(player.GetComponent<Rigidbody>()->Velocity().Magnitude(), 1.f);
}

TEST(Bodies, TransformMovedBodyPassesWhatItsLayerIgnoresAndTriggers) {
  Physics::IgnoreLayerCollision(3, 4);
  SceneObject& rubbish = MakeObject("rubbish", {2, 0, 0});
  rubbish.SetLayer(4);
  AddBox(rubbish);
  AddBox(MakeObject("item", {4, 0, 0}), Vector3::one, true);
  SceneObject& player = Player(Vector3::zero);
  player.SetLayer(3);
  for (int i = 0; i < 30; ++i) {
    player.GetTransform().Translate({0.2f, 0, 0}, Transform::Space::World);
    Steps();
  }
  EXPECT_NEAR(player.GetTransform().Position().x, 6, 1e-3f);
}

TEST(Bodies, GravityVelocityForcesAndFrozenAxes) {
  struct Case {
    const char* name;
    void (*set)(Rigidbody&);
    Vector3 expected;  // the position after one second, from the origin
    float tolerance;
  };
  const Case cases[] = {
      {"falls", [](Rigidbody&) {}, {0, -4.9f, 0}, 0.15f},
      {"without gravity", [](Rigidbody& body) { body.SetUseGravity(false); }, Vector3::zero, 1e-4f},
      {"kinematic", [](Rigidbody& body) { body.SetIsKinematic(true); }, Vector3::zero, 1e-4f},
      {"frozen in y", [](Rigidbody& body) { body.SetConstraints(RigidbodyConstraints::FreezePositionY); },
       Vector3::zero, 1e-4f},
      {"thrown",
       [](Rigidbody& body) {
         body.SetVelocity({3, 4.9f, 0});
       },
       {3, 0, 0},
       0.15f},
      {"pushed",
       [](Rigidbody& body) {
         body.AddForce({0, 0, 2}, ForceMode::Impulse);
       },
       {0, -4.9f, 1},
       0.15f},
      {"accelerated",
       [](Rigidbody& body) {
         body.SetUseGravity(false);
         body.AddForce({60, 0, 0}, ForceMode::VelocityChange);
         body.SetDrag(1);
       },
       // The velocity falls by 1 / (1 + 1/60) a step: the sum of 60 × 60 × (60/61)^k / 60 over k = 1..60.
       {37.9f, 0, 0},
       0.3f},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SceneObject& object = MakeObject("body", Vector3::zero);
    object.AddComponent<SphereCollider>();
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.SetMass(2);
    test.set(body);
    Steps(60);
    const Vector3 position = object.GetTransform().Position();
    EXPECT_NEAR(position.x, test.expected.x, test.tolerance);
    EXPECT_NEAR(position.y, test.expected.y, test.tolerance);
    EXPECT_NEAR(position.z, test.expected.z, test.tolerance);
    DestroyImmediate(object);
  }
}

TEST(Bodies, KinematicSwitchExplosionAndSleep) {
  AddBox(MakeObject("floor", {0, -1, 0}), {20, 1, 20});
  SceneObject& crate = MakeObject("crate", {0, 0.5f, 0});
  AddBox(crate);
  Rigidbody& body = crate.AddComponent<Rigidbody>();
  body.SetIsKinematic(true);
  crate.GetTransform().SetPosition({0, 3, 0});
  Steps(30);
  EXPECT_NEAR(crate.GetTransform().Position().y, 3, 1e-4f);
  body.SetIsKinematic(false);
  Steps(120);
  // Resting on the floor's top at -0.5.
  EXPECT_NEAR(crate.GetTransform().Position().y, 0, 0.05f);
  Steps(240);
  EXPECT_TRUE(body.IsSleeping());

  // An explosion to the left throws it to the right, and up when told to lift; it wakes it.
  body.AddExplosionForce(10, {-1, -0.5f, 0}, 5, 1, ForceMode::Impulse);
  EXPECT_FALSE(body.IsSleeping());
  EXPECT_GT(body.Velocity().x, 0.5f);
  EXPECT_GT(body.Velocity().y, 0.5f);
  // Out of reach, nothing.
  const Vector3 before = body.Velocity();
  body.AddExplosionForce(10, {20, 0, 0}, 5, 0, ForceMode::Impulse);
  EXPECT_EQ(body.Velocity(), before);
  body.Sleep();
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_EQ(body.Velocity(), Vector3::zero);
  body.WakeUp();
  EXPECT_FALSE(body.IsSleeping());
  EXPECT_THROW(body.SetMass(-1), ArgumentOutOfRangeError);

  // A piece switched on and blown apart at once, as a breakable does, is pushed with its own shape.
  SceneObject& piece = MakeObject("piece", {10, 0.5f, 0});
  AddBox(piece, {2, 0.2f, 0.2f});
  Rigidbody& pieceBody = piece.AddComponent<Rigidbody>();
  piece.SetActive(false);
  piece.SetActive(true);
  pieceBody.AddExplosionForce(5, {10.5f, 0.5f, -1}, 3, 0, ForceMode::Impulse);
  EXPECT_GT(pieceBody.Velocity().z, 1);
  // Struck off its centre, along its length: it turns about y.
  EXPECT_GT(std::fabs(pieceBody.AngularVelocity().y), 0.5f);
}

TEST(Bodies, MovePositionSweepsKinematicBodiesAndPlacesDynamicOnes) {
  SceneObject& pusher = MakeObject("pusher", Vector3::zero);
  AddBox(pusher);
  Rigidbody& kinematic = pusher.AddComponent<Rigidbody>();
  kinematic.SetIsKinematic(true);
  SceneObject& ball = MakeObject("ball", {1.6f, 0, 0});
  ball.AddComponent<SphereCollider>();
  ball.AddComponent<Rigidbody>().SetUseGravity(false);
  for (int i = 1; i <= 10; ++i) {
    kinematic.MovePosition({0.1f * i, 0, 0});
    Steps();
  }
  // The pusher's transform follows its moves; the ball it reached was pushed along.
  EXPECT_NEAR(pusher.GetTransform().Position().x, 1, 1e-4f);
  EXPECT_NEAR(kinematic.Velocity().x, 6, 0.01f);
  EXPECT_GT(ball.GetTransform().Position().x, 1.9f);
  EXPECT_GT(ball.GetComponent<Rigidbody>()->Velocity().x, 0);

  Rigidbody& dynamic = *ball.GetComponent<Rigidbody>();
  dynamic.SetVelocity(Vector3::zero);
  dynamic.MovePosition({10, 0, 0});
  Steps();
  EXPECT_NEAR(ball.GetTransform().Position().x, 10, 1e-4f);
  dynamic.SetPosition({-10, 2, 0});
  EXPECT_EQ(ball.GetTransform().Position(), (Vector3{-10, 2, 0}));
  EXPECT_EQ(dynamic.Position(), (Vector3{-10, 2, 0}));
}

TEST(Bodies, BodyKeepsItsSettingsAndVelocityWhileOutOfTheWorld) {
  SceneObject& object = MakeObject("body", Vector3::zero);
  object.AddComponent<SphereCollider>();
  Rigidbody& body = object.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetVelocity({1, 0, 0});
  object.SetActive(false);
  EXPECT_EQ(body.Velocity(), (Vector3{1, 0, 0}));
  Steps(60);
  object.SetActive(true);
  EXPECT_EQ(object.GetTransform().Position(), Vector3::zero);
  Steps(60);
  EXPECT_NEAR(object.GetTransform().Position().x, 1, 1e-3f);
}

}  // namespace
}  // namespace Engine::Testing
