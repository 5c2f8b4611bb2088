/*
 * Runs particle effects through ParticleSpawner on a stepped engine and checks when their
 * instances go back to the pool. A template is built by MakeEffect, Spawn takes a spawner and an
 * instance of the template out of shared pools, and the engine is then advanced until the
 * give-back is due or clearly is not. Whether an instance is still in use is read from its active
 * flag, since a pooled instance is deactivated and not destroyed. Time scale is changed in some
 * tests to tell game time from real time.
 */
#include "runtime/particle/particle_spawner.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "runtime/particle/real_time_particle.h"
#include "runtime/pool/entity_pool.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "support/paths.h"

namespace Zyn::Particle {
namespace {

class ParticleSpawnerTest : public testing::Test {
 protected:
  ParticleSpawnerTest() {
    Runtime::RegisterTypes();
    Resources::SetRoot(Testing::SourcePath("content"));
  }

  // A template whose systems are described by {loops, cycle seconds, emission on}.
  struct SystemSpec {
    bool loop;
    float duration;
    // On by default, so {false, 2} emits for 2 s while {false, 2, false} is a silent system of the
    // same length.
    bool emission = true;
  };
  // The root has no particle system of its own; each spec becomes one child, in order. The scaling
  // test relies on that order when it matches child 1 with Particles[1].
  SceneObject& MakeEffect(std::initializer_list<SystemSpec> systems) {
    SceneObject& root = SceneObject::Create("Spark", &Scene::Templates());
    for (const SystemSpec& spec : systems) {
      SceneObject& child = SceneObject::Create("System", &Scene::Templates());
      child.GetTransform().SetParent(&root.GetTransform(), false);
      auto& system = child.AddComponent<ParticleSystem>();
      system.main.loop = spec.loop;
      system.main.duration = spec.duration;
      // Particle lifetime is not added to the effect's duration: a system of 1 s is expected to
      // give 1, not 1.5.
      system.main.startLifetime = 0.5f;
      system.emission.enabled = spec.emission;
    }
    return root;
  }

  // The pool also contains its idle instances, so membership alone does not mean spawned; the
  // active flag settles it.
  static bool Spawned(const SceneObject& instance) {
    return ParticleSpawner::EntityPool().Contains(&instance) && instance.ActiveSelf();
  }

  // Declared before parent, so the engine exists when the parent object is created and outlives
  // the members after it.
  Testing::TestEngine engine;
  SceneObject& parent = SceneObject::Create("parent");
};

TEST_F(ParticleSpawnerTest, SpawnPlaysUnderTheParentAndGivesItAllBackAfterTheDuration) {
  SceneObject& effect = MakeEffect({{false, 1}});
  ParticleSpawner& spawner = ParticleSpawner::Spawn(effect, &parent.GetTransform(), {1, 2, 3});
  const Ref<SceneObject> instance = spawner.Instance;
  ASSERT_TRUE(instance);
  EXPECT_EQ(spawner.GetTransform().Parent(), &parent.GetTransform());
  EXPECT_EQ(spawner.GetTransform().Position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(instance->GetTransform().Parent(), &spawner.GetTransform());
  EXPECT_TRUE(instance->ActiveInHierarchy());
  EXPECT_FLOAT_EQ(spawner.ParticleDuration, 1);
  EXPECT_TRUE(spawner.Particles.front()->IsPlaying());

  // The give-back is due at 1 + 0.1 = 1.1 s. This step stops just short of it at 1.05 s, and the
  // next one passes it at 1.15 s.
  engine.Seconds(1.05);
  EXPECT_TRUE(instance->ActiveSelf()) << "the give-back waits 0.1 s past the duration";
  engine.Seconds(0.1);
  EXPECT_FALSE(instance->ActiveSelf());
  EXPECT_FALSE(spawner.Owner().ActiveSelf()) << "a spawner made by Spawn goes back too";
  EXPECT_FALSE(spawner.Template);
  EXPECT_EQ(ParticleSpawner::EntityPool()[instance].SpawnTemplatesCount(), 0);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();

  // Both come back out of the pool for the next effect.
  ParticleSpawner& again = ParticleSpawner::Spawn(effect, &parent.GetTransform(), {});
  // Equal addresses show that the spawner itself is pooled, not only the effect instance it plays.
  EXPECT_EQ(&again, &spawner);
  EXPECT_EQ(again.Instance, instance);
}

TEST_F(ParticleSpawnerTest, TheDurationComesFromTheSystemsUnlessGiven) {
  struct Case {
    const char* name;
    std::initializer_list<SystemSpec> systems;
    float duration;  // 0: from the systems
    float expected;
    bool givenBackAfterThreeSeconds;
  };
  // Looping systems do not count towards the duration, so one loop and one 2 s system give 2 and a
  // give-back at 2.1 s, within the three seconds run below. With loops alone the result is -1, and
  // when the longest system emits nothing it is 0; neither is ever given back by time. A given 2.5
  // s overrides the loop and ends at 2.6 s.
  const Case cases[] = {
      {"all loop", {{true, 1}, {true, 2}}, 0, -1, false},
      {"loop and 2 s", {{true, 1}, {false, 2}}, 0, 2, true},
      {"longest emits nothing", {{false, 2, false}}, 0, 0, false},
      {"given 2.5 s", {{true, 1}}, 2.5f, 2.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& effect = MakeEffect(c.systems);
    // A duration of 0 in the table selects the overload without one, so that the spawner works it
    // out itself.
    ParticleSpawner& spawner = c.duration > 0 ? ParticleSpawner::Spawn(effect, &parent.GetTransform(), {}, c.duration)
                                              : ParticleSpawner::Spawn(effect, &parent.GetTransform(), {});
    EXPECT_FLOAT_EQ(spawner.ParticleDuration, c.expected);
    const Ref<SceneObject> instance = spawner.Instance;
    engine.Seconds(3);
    EXPECT_EQ(!instance->ActiveSelf(), c.givenBackAfterThreeSeconds);
    spawner.Stop();
  }
}

TEST_F(ParticleSpawnerTest, TheGiveBackCountsGameTimeFromTheLatestPlay) {
  SceneObject& effect = MakeEffect({{false, 1}});
  ParticleSpawner& spawner = ParticleSpawner::Spawn(effect, &parent.GetTransform(), {});
  const Ref<SceneObject> instance = spawner.Instance;
  engine.Seconds(0.5);
  // Playing again at 0.5 s moves the give-back from 1.1 s to 1.6 s. At 1.5 s the instance must
  // therefore still be active, and the remaining 0.1 s is covered by the 0.2 s step after time
  // runs again.
  spawner.Play();
  engine.Seconds(1.0);
  EXPECT_TRUE(instance->ActiveSelf()) << "a second play moves the give-back";
  Time::SetTimeScale(0);
  engine.Seconds(2);
  EXPECT_TRUE(instance->ActiveSelf()) << "while time stands still the give-back waits";
  Time::SetTimeScale(1);
  engine.Seconds(0.2);
  EXPECT_FALSE(instance->ActiveSelf());
}

TEST_F(ParticleSpawnerTest, AReusedSpawnerLeavesAnInstanceThatWasTakenFromIt) {
  SceneObject& effect = MakeEffect({{true, 1}});
  ParticleSpawner& first = ParticleSpawner::Spawn(effect, &parent.GetTransform(), {});
  const Ref<SceneObject> taken = first.Instance;
  // Someone else gives the instance back, and another spawner gets it.
  ParticleSpawner::EntityPool().DeSpawn(taken.Get());
  ParticleSpawner& second = ParticleSpawner::Spawn(effect, &parent.GetTransform(), {});
  // The rest of the test needs the pool to hand the same instance to the second spawner while the
  // first still refers to it.
  ASSERT_EQ(second.Instance, taken);

  first.Play();
  EXPECT_NE(first.Instance, taken) << "it plays an instance of its own";
  EXPECT_EQ(taken->GetTransform().Parent(), &second.GetTransform());
  // The stale reference is put back by hand, so that DeSpawn has to notice that the instance now
  // sits under the second spawner.
  first.Instance = taken;
  first.DeSpawn(false);
  EXPECT_TRUE(Spawned(*taken)) << "nor does it give back another's instance";
  EXPECT_EQ(second.Instance, taken);
}

TEST_F(ParticleSpawnerTest, ScalingAndFades) {
  SceneObject& effect = MakeEffect({{true, 1}, {true, 1}});
  effect.GetTransform().GetChild(1).SetLocalScale({1, 2, 3});
  ParticleSpawner& spawner = ParticleSpawner::Spawn(effect, &parent.GetTransform(), {});
  spawner.SetScale(Vector3{1, 1, 2});
  // The uniform scale replaces the vector scale and is applied to the recorded original scales,
  // not to the current ones. Child 1 goes from (1, 2, 3) to (2, 4, 6); had the two calls
  // compounded, its z would be 3 * 2 * 2 = 12.
  spawner.SetScale(2);
  EXPECT_EQ(spawner.ScaleVector, Vector3::one);
  ASSERT_EQ(spawner.ScaleRecords().size(), 2u);
  EXPECT_EQ(spawner.Particles[0]->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(spawner.Particles[1]->GetTransform().LocalScale(), (Vector3{2, 4, 6}));

  spawner.FadeOut(1);
  engine.Seconds(0.5);
  // Fading in halfway through the fade-out must cancel it. The full second that follows would
  // otherwise let the old fade finish and switch emission off.
  spawner.FadeIn(0);
  engine.Seconds(1);
  for (const Ref<ParticleSystem>& system : spawner.Particles) EXPECT_TRUE(system->emission.enabled);
  spawner.FadeOut(0.5f);
  engine.Seconds(0.6);
  for (const Ref<ParticleSystem>& system : spawner.Particles) EXPECT_FALSE(system->emission.enabled);
  EXPECT_TRUE(spawner.Instance->ActiveSelf()) << "a fade gives nothing back";
}

TEST_F(ParticleSpawnerTest, RealTimeEffectsAdvanceByRealTimeOnly) {
  // Uptime is built up first, so that a first real-time step measured from the engine's start
  // would show as about 5 s instead of one frame.
  engine.Seconds(5);
  SceneObject& effect = MakeEffect({{true, 10}});
  Time::SetTimeScale(0);
  ParticleSpawner& spawner = ParticleSpawner::Spawn(effect, &parent.GetTransform(), {}, true, true, true);
  ASSERT_NE(spawner.Instance->GetComponent<RealTimeParticle>(), nullptr);
  engine.Frames(1);
  const float afterOne = spawner.Particles.front()->Time();
  EXPECT_GT(afterOne, 0.0f) << "time scale 0 does not hold it";
  EXPECT_LT(afterOne, 0.1f) << "the first step is not the whole uptime";
  // With the frame above this makes 60 frames, which should advance the effect by about one second
  // although game time stands still.
  engine.Frames(59);
  EXPECT_NEAR(spawner.Particles.front()->Time(), 1.0f, 0.05f);

  Time::SetTimeScale(1);
  const float before = spawner.Particles.front()->Time();
  engine.Frames(60);
  // If the real-time component went on advancing the system at scale 1, on top of its normal
  // update, the difference would be near 2.
  EXPECT_NEAR(spawner.Particles.front()->Time() - before, 1.0f, 0.05f) << "at scale 1 only the system itself runs";
}

TEST_F(ParticleSpawnerTest, PlayWithoutATemplateDoesNothing) {
  // A spawner obtained this way has no template yet, and Play must then leave Instance empty
  // without logging an error.
  ParticleSpawner& spawner = ParticleSpawner::GetParticleSpawner(&parent.GetTransform());
  spawner.Play();
  EXPECT_FALSE(spawner.Instance);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Zyn::Particle
