#pragma once

// Plays the particle systems of its object and its descendants backwards from the end of the effect: on activation
// it jumps to `StartTime` (the effect's duration), and each frame it steps every system back by the frame time times
// its simulation speed times `TimeScale`, clearing a system once it is back before its start. Main thread only.

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene/behaviour.h"
#include "extensions/zyn.h"

namespace Zyn::Particle {

class RewindParticle final : public Behaviour {
 public:
  float TimeScale = 1;
  std::vector<Ref<ParticleSystem>> Particles;
  /// Seconds: where the rewind starts.
  float StartTime = 0;

  /// Takes the active particle systems, when `reload` or none are held, with simulation times 0, and StartTime from
  /// their duration (a looping system counts -1).
  void Load(bool reload = false);
  /// Seconds each system has been stepped back, 0 or less.
  const std::vector<float>& SimulationTimes() const { return simulationTimes_; }

  void OnCreate() override { Load(); }
  void OnEnable() override;
  void OnFrame() override;

  REFLECT(RewindParticle);

 private:
  std::vector<float> simulationTimes_;
};

}  // namespace Zyn::Particle
