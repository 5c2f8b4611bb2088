#pragma once

// Plays the particle systems of its object and its descendants in real time, whatever the game's time scale: each
// frame it advances every system by the real time since its last measurement (nothing at time scale 1, where the
// systems run by themselves). The first measurement counts from when the systems were loaded. Main thread only.

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene/behaviour.h"
#include "extensions/zyn.h"

namespace Zyn::Particle {

class RealTimeParticle final : public Behaviour {
 public:
  std::vector<Ref<ParticleSystem>> Particles;

  /// Takes the active particle systems of the object and its descendants, when `reload` or none are held, and
  /// starts measuring from now.
  void Load(bool reload = false);

  void OnCreate() override { Load(); }
  void OnFrame() override;

  REFLECT(RealTimeParticle);

 private:
  float deltaTime_ = 0;
  float timeAtLastFrame_ = 0;
};

}  // namespace Zyn::Particle
