/*
 * Runs tweens of bodies, gravity, particles, video, on/off switches and time scale against live
 * engine objects and reads the result back from the engine. The first test is a table:
 * RunSampleCases plays a row to its end, lets the pool take the tweener back, starts the row again
 * and samples it at 0.5 before calling its check, so the expected numbers are midpoints. The other
 * two tests build their own state to cover particle seeds and clean-up, start values taken from
 * live globals, and a tween that writes to its own animation.
 */
#include "tween/library/physics_tweeners.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_step.h"
#include "engine/render/light.h"
#include "support/engine_fixture.h"
#include "tween/api/movra_physics.h"
#include "tween/library/sample_cases.h"

namespace Zyn::Movrakit {
namespace {

using namespace Engine;

// A quaternion and its negation describe the same rotation, so the sign of the dot product is
// dropped. The dot is the cosine of half the angle between the two, so 0.9999 lets through
// differences up to about 1.6 degrees.
bool Near(Quaternion a, Quaternion b) { return std::abs(Quaternion::Dot(a, b)) > 0.9999f; }

TEST(PhysicsTweeners, EveryRowWritesItsOwnProperty) {
  ::Testing::TestEngine engine;
  SceneObject& object = SceneObject::Create("body");
  Rigidbody& body = object.AddComponent<Rigidbody>();
  // Gravity and forces don't move a kinematic body, so the physics steps inside the checks add no
  // motion of their own to the tweened pose.
  body.SetIsKinematic(true);
  SceneObject& flat = SceneObject::Create("flat");
  Rigidbody2D& body2D = flat.AddComponent<Rigidbody2D>();
  body2D.SetBodyType(RigidbodyType2D::Kinematic);
  ParticleSystem& particles = SceneObject::Create("sparks").AddComponent<ParticleSystem>();
  VideoPlayer& video = SceneObject::Create("screen").AddComponent<VideoPlayer>();
  Light& light = SceneObject::Create("lamp").AddComponent<Light>();
  SceneObject& toggled = SceneObject::Create("toggled");
  const Quaternion turned = Quaternion::Euler(0, 90, 0);
  const std::vector<Testing::SampleCase> cases = {
      {"body position",
       [&]() -> Tweener& {
         return Movra::Position(body, Vector3{0, 0, 0}, Vector3{0, 4, 0}, 1);
       },
       [&] {
         // The pose is read after a physics step, not straight after the sample, and so are the
         // other body rows. Half of 0 to 4 gives y = 2.
         StepPhysics(0.02f);
         EXPECT_EQ(body.Position(), (Vector3{0, 2, 0}));
       }},
      {"body rotation", [&]() -> Tweener& { return Movra::Rotation(body, Quaternion::identity, turned, 1); },
       [&] {
         StepPhysics(0.02f);
         EXPECT_TRUE(Near(body.Rotation(), Quaternion::Euler(0, 45, 0)));
       }},
      {"body angles",
       [&]() -> Tweener& {
         // This row ends up in the same Rotation() as the one above. Turning about x instead of y
         // keeps them apart: a leftover 45 degrees about y can't pass for 30 about x.
         return Movra::EulerAngles(body, Vector3{0, 0, 0}, Vector3{60, 0, 0}, 1);
       },
       [&] {
         StepPhysics(0.02f);
         EXPECT_TRUE(Near(body.Rotation(), Quaternion::Euler(30, 0, 0)));
       }},
      {"2D position",
       [&]() -> Tweener& {
         return Movra::Position(body2D, Vector2{0, 0}, Vector2{2, 0}, 1);
       },
       [&] {
         StepPhysics(0.02f);
         EXPECT_NEAR(body2D.Position().x, 1, 1e-4);
       }},
      {"2D rotation", [&]() -> Tweener& { return Movra::Rotation(body2D, 0.f, 90.f, 1); },
       [&] {
         StepPhysics(0.02f);
         EXPECT_NEAR(body2D.Rotation(), 45, 1e-3);
       }},
      {"gravity",
       [&]() -> Tweener& {
         return Movra::Gravity(Vector3{0, 0, 0}, Vector3{0, -20, 0}, 1);
       },
       [&] {
         EXPECT_EQ(Physics::Gravity(), (Vector3{0, -10, 0}));
       }},
      {"particles", [&]() -> Tweener& { return Movra::Time(particles, 0.f, 2.f, 1); },
       [&] {
         EXPECT_NEAR(particles.Time(), 1, 1e-4);
         // Sampling has to leave the system in its playing state as well as at the right time.
         EXPECT_TRUE(particles.IsPlaying());
       }},
      {"video", [&]() -> Tweener& { return Movra::PlaybackSpeed(video, 1.f, 2.f, 1); },
       [&] { EXPECT_FLOAT_EQ(video.playbackSpeed, 1.5f); }},
      {"enabled", [&]() -> Tweener& { return Movra::Enabled(light, false, true, 1); },
       [&] { EXPECT_FALSE(light.Enabled()); }},  // on after the first run's end, off below half-way
      {"active", [&]() -> Tweener& { return Movra::Active(toggled, true, false, 1); },
       [&] { EXPECT_FALSE(toggled.ActiveSelf()); }},
      {"time scale", [&]() -> Tweener& { return Movra::TimeScale(1.f, 0.5f, 1); },
       [&] { EXPECT_FLOAT_EQ(Time::TimeScale(), 0.75f); }},
  };
  // The lambdas hold references to the locals above, so the table has to run inside this scope.
  Testing::RunSampleCases(engine, cases);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(PhysicsTweeners, ParticlesReplayTheirSeedUnlessRandStartAndClearAtTheEnd) {
  ::Testing::TestEngine engine;
  ParticleSystem& particles = SceneObject::Create("sparks").AddComponent<ParticleSystem>();
  TweenParticleSystem& tween = Movra::Time(particles, 0.f, 1.f, 0.5f);
  tween.RandStart = false;
  // With RandStart off, a second PreSample must keep the seed of the first, so the same particles
  // come back. Switching it on below makes the next PreSample draw another seed.
  tween.PreSample();
  const uint32_t seed = tween.Seed();
  tween.PreSample();
  EXPECT_EQ(tween.Seed(), seed);
  tween.RandStart = true;
  tween.PreSample();
  EXPECT_NE(tween.Seed(), seed);
  // One second outlasts the half-second tween, so its end has been handled before the particle
  // count is read.
  engine.Seconds(1);
  EXPECT_EQ(particles.ParticleCount(), 0);  // the end of the tween clears the system
  EXPECT_FALSE(particles.IsPlaying());

  TweenParticleSystem& orphan = Movra::Time(particles, 0.f, 1.f, 1);
  Engine::Destroy(particles.Owner());
  engine.Frames(1);
  // There is no assertion here: the call passes by returning without a throw after the owner was
  // destroyed.
  orphan.StopSample();  // the system is gone: nothing to stop
}

TEST(PhysicsTweeners, GlobalsAndSelfScale) {
  ::Testing::TestEngine engine;
  // Set before any tween is created, so the From and To values below can only match if they were
  // read from the live gravity.
  Physics::SetGravity({0, -5, 0});
  TweenGravity& gravity = Movra::CreateWithoutAnimation<TweenGravity>();
  EXPECT_EQ(gravity.From, (Vector3{0, -5, 0}));
  EXPECT_EQ(gravity.To, (Vector3{0, -5, 0}));
  EXPECT_EQ(Movra::Gravity(Vector3{0, -20, 0}, 1).From, (Vector3{0, -5, 0}));

  TweenSelfTimeScale& self = Movra::Create<TweenSelfTimeScale>();
  self.SetFrom(1).SetTo(0.5f).SetDuration(1);
  // Writes straight through the tweener, with no sampling. The value lands in SelfScale of the
  // tween's own animation, which is why this one is made with Create and not with
  // CreateWithoutAnimation.
  self.SetValue(0.5f);
  EXPECT_FLOAT_EQ(self.Animation()->SelfScale, 0.5f);
  EXPECT_FALSE(self.SupportTarget());

  Rigidbody& body = SceneObject::Create("body").AddComponent<Rigidbody>();
  EXPECT_EQ(RigidbodyExtension::TweenPosition(body, Vector3{1, 0, 0}, 1).From, body.Position());
}

}  // namespace
}  // namespace Zyn::Movrakit
