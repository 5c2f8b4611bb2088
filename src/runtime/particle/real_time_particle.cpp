/*
 * Drives particle systems by the real-time clock while the game's time scale is not 1. Load
 * collects the systems and sets the starting time, and OnFrame measures from there.
 */
#include "runtime/particle/real_time_particle.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Zyn::Particle {

void RealTimeParticle::Load(bool reload) {
  if (!reload && !Particles.empty()) return;
  Particles.clear();
  // Replaces the whole list, with active systems only, so a later activation needs another reload.
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(false)) Particles.emplace_back(system);
  // Measuring from the start-up would hand the first system the whole uptime in one step.
  timeAtLastFrame_ = Time::RealtimeSinceStartup();
}

void RealTimeParticle::OnFrame() {
  for (const Ref<ParticleSystem>& system : Particles) {
    ParticleSystem* live = system.Get();
    if (!live) return;
    const float now = Time::RealtimeSinceStartup();
    deltaTime_ = now - timeAtLastFrame_;
    timeAtLastFrame_ = now;
    // The clock is updated before this test, so when the time scale leaves 1, the first step does
    // not contain the time spent at 1.
    if (std::fabs(Time::TimeScale() - 1) < 0.000001f) return;
    live->Simulate(deltaTime_, true, false, false);
    live->Play();
  }
}

void Describe(TypeBuilder<RealTimeParticle>& type) {
  type.Name("RealTimeParticle", "Zyn.Particle").Module("Zyn").Base<Behaviour>();
}

}  // namespace Zyn::Particle
