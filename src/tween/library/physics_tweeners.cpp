/*
 * Resets the gravity tweener and scrubs a particle system to a time, drawing its seed once per
 * preparation. PreSample must settle the seed before SetValue runs, because each write restarts
 * the system from that seed. StopSample ends the run by clearing the particles.
 */
#include "tween/library/physics_tweeners.h"

#include <random>

namespace Zyn::Movrakit {

void TweenGravity::Reset() {
  TweenValueVector3::Reset();
  From = To = Engine::Physics::Gravity();
}

// Draws when RandStart is set or no seed is held yet, so with RandStart off a later play keeps the
// first seed until Reset forgets it.
void TweenParticleSystem::PreSample() {
  TweenValueFloat::PreSample();
  if (RandStart || !seeded_) {
    // Shared by all particle tweeners, so the seed one of them gets depends on how many draws came
    // before it.
    static std::mt19937 generator(20240602u);
    // Dropping 8 of the 32 bits leaves 24, which a float holds exactly: 8388608 / 16777216 × 10000
    // gives 5000.
    const float draw = float(generator() >> 8) / float(1u << 24) * 10000;  // 0..10000
    seed_ = uint32_t(draw);
    seeded_ = true;
  }
}

void TweenParticleSystem::SetValue(const float& value) {
  StoredValue = value;
  Engine::ParticleSystem& system = Target();
  system.Pause(WithChildren);
  system.Stop(WithChildren, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  system.useAutoRandomSeed = RandStart;
  system.randomSeed = seed_;
  system.Play(WithChildren);
  system.Simulate(value, WithChildren, false, false);
  system.Play(WithChildren);
}

void TweenParticleSystem::StopSample() {
  Engine::ParticleSystem* system = dynamic_cast<Engine::ParticleSystem*>(TargetObject());
  if (!system) return;
  system->Pause(WithChildren);
  system->Stop(WithChildren, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void TweenParticleSystem::Reset() {
  TweenValueFloat::Reset();
  RandStart = true;
  WithChildren = true;
  StoredValue = 0;
  seeded_ = false;
}

void Describe(TypeBuilder<TweenRigidbodyEulerAngles>& type) {
  DescribeTweener<TweenValueVector3>(type, "TweenRigidbodyEulerAngles");
}
void Describe(TypeBuilder<TweenGravity>& type) { DescribeTweener<TweenValueVector3>(type, "TweenGravity"); }
void Describe(TypeBuilder<TweenParticleSystem>& type) {
  DescribeTweener<TweenValueFloat>(type, "TweenParticleSystem");
  type.Field("RandStart", &TweenParticleSystem::RandStart).Field("WithChildren", &TweenParticleSystem::WithChildren);
}
void Describe(TypeBuilder<TweenSelfTimeScale>& type) { DescribeTweener<TweenValueFloat>(type, "TweenSelfTimeScale"); }

#include "tween/library/tweener_rows_describe.h"

#include "tween/library/physics_tweeners.def"

}  // namespace Zyn::Movrakit
