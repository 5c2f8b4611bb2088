/*
 * Plays particle systems backwards by simulating each one anew every frame, up to a slightly
 * earlier moment. Load sets the starting time and one offset per system, OnEnable resets the
 * offsets, and OnFrame lowers them.
 */
#include "runtime/particle/rewind_particle.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "runtime/particle/particle_duration.h"

namespace Zyn::Particle {

void RewindParticle::Load(bool reload) {
  if (!reload && !Particles.empty()) return;
  Particles.clear();
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(false)) Particles.emplace_back(system);
  // The offsets run parallel to Particles, one per index.
  simulationTimes_.assign(Particles.size(), 0);
  StartTime = ParticleDuration(Owner());
}

void RewindParticle::OnEnable() {
  std::fill(simulationTimes_.begin(), simulationTimes_.end(), 0.0f);
  if (Particles.empty()) return;
  if (ParticleSystem* first = Particles.front().Get()) first->Simulate(StartTime, true, false, true);
}

void RewindParticle::OnFrame() {
  if (Particles.empty()) return;
  if (ParticleSystem* first = Particles.front().Get()) {
    first->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  }
  // Particles is public and may have grown since Load; new entries start at offset 0.
  simulationTimes_.resize(Particles.size(), 0);
  for (size_t i = Particles.size(); i-- > 0;) {
    ParticleSystem* system = Particles[i].Get();
    if (!system) continue;
    const bool autoSeed = system->useAutoRandomSeed;
    // A fixed seed makes each new simulation produce the same particles; a fresh seed per frame
    // would make them jump. The system's own setting is restored after the simulation.
    system->useAutoRandomSeed = false;
    system->Play(false);
    // The engine's systems all run in scaled time.
    simulationTimes_[i] -= Time::DeltaTime() * system->main.simulationSpeed * TimeScale;
    // With StartTime 2, speed and TimeScale 1 and frames of 0.02 s, t is 1.98, then 1.96, and
    // falls below 0 after about 100 frames.
    const float t = StartTime + simulationTimes_[i];
    if (t > 0) system->Simulate(t, false, false, true);
    system->useAutoRandomSeed = autoSeed;
    if (t < 0) {
      system->Play(false);
      system->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    }
  }
}

void Describe(TypeBuilder<RewindParticle>& type) {
  type.Name("RewindParticle", "Zyn.Particle")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("TimeScale", &RewindParticle::TimeScale);
}

}  // namespace Zyn::Particle
