/*
 * Drives particle systems by explicit steps, by engine frames and by simulation, and compares
 * particle counts, states and positions. The systems live on scene objects, so those tests start
 * an engine first; the curve test needs none.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

ParticleSystem& MakeSystem(const char* name = "Sparks") {
  SceneObject& object = SceneObject::Create(name);
  ParticleSystem& system = object.AddComponent<ParticleSystem>();
  system.main.duration = 1;
  system.main.startLifetime = 0.5f;
  system.emission.rateOverTime = 20;
  return system;
}

TEST(ParticleSystem, EmitsByRateAndBurstsAndLetsParticlesDie) {
  Testing::TestEngine engine;
  ParticleSystem& system = MakeSystem();
  system.emission.bursts = {{0.f, 5}};
  system.main.loop = false;
  // Starts the cycle again from time 0 with the burst and the loop setting in place.
  system.Stop();
  system.Play();
  system.Step(0.25f);
  // Five from the burst and 20 * 0.25 = 5 from the rate.
  EXPECT_EQ(system.ParticleCount(), 5 + 5);
  system.Step(0.25f);
  EXPECT_EQ(system.ParticleCount(), 5 + 5 + 5 - 5);  // the burst and the first rate ones died at 0.5 s
  system.Step(0.6f);
  EXPECT_FALSE(system.IsEmitting());  // one cycle, not looping
  // The time is now 1.7 s; the last particle was born by 1.0 and gone by 1.5.
  system.Step(0.6f);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsAlive());
}

TEST(ParticleSystem, PlaysOnAwakeInTheFrameLoopAndStopsWithItsChildren) {
  Testing::TestEngine engine;
  ParticleSystem& parent = MakeSystem("Parent");
  SceneObject& child = SceneObject::Create("Child");
  child.GetTransform().SetParent(&parent.GetTransform());
  ParticleSystem& inner = child.AddComponent<ParticleSystem>();
  engine.Frames(30);
  EXPECT_TRUE(parent.IsPlaying());
  EXPECT_GT(parent.ParticleCount(), 0);
  EXPECT_GT(inner.ParticleCount(), 0);
  parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  // Only the parent was stopped, so an empty child shows that the call reached it.
  EXPECT_EQ(inner.ParticleCount(), 0);
  EXPECT_TRUE(inner.IsStopped());
  parent.Play(false);
  EXPECT_TRUE(parent.IsPlaying());
  EXPECT_FALSE(inner.IsPlaying());
}

TEST(ParticleSystem, ReplaysTheSameParticlesFromTheSameSeed) {
  Testing::TestEngine engine;
  ParticleSystem& system = MakeSystem();
  system.main.startSpeed = MinMaxCurve(1, 5);
  system.useAutoRandomSeed = false;
  system.randomSeed = 42;
  auto run = [&] {
    system.Simulate(0.5f, true, true, true);
    // The vector gets its full size first, because GetParticles fills the elements it is given.
    std::vector<Particle> particles(size_t(system.ParticleCount()));
    system.GetParticles(particles);
    return particles;
  };
  const std::vector<Particle> first = run();
  const std::vector<Particle> second = run();
  ASSERT_EQ(first.size(), second.size());
  ASSERT_FALSE(first.empty());
  // Compared exactly, without tolerance: the same seed and steps must repeat the same arithmetic.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(first[i].position == second[i].position);
  EXPECT_TRUE(system.IsPaused());
  system.randomSeed = 7;
  const std::vector<Particle> other = run();
  EXPECT_FALSE(other[0].position == first[0].position);
}

TEST(ParticleSystem, CurvesGiveTheirValueByMode) {
  MinMaxCurve constant(3.f);
  EXPECT_FLOAT_EQ(constant.Evaluate(0.7f, 0.2f), 3);
  MinMaxCurve range(2, 4);
  // Halfway between the bounds: 2 + 0.5 * (4 - 2) = 3.
  EXPECT_FLOAT_EQ(range.Evaluate(0, 0.5f), 3);
  MinMaxCurve curve;
  curve.mode = ParticleSystemCurveMode::Curve;
  curve.curveMax = AnimationCurve::Linear(0, 0, 1, 10);
  curve.curveMultiplier = 2;
  // The line gives 5 at 0.5, and the multiplier doubles it.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 10);
}

}  // namespace
}  // namespace Engine
