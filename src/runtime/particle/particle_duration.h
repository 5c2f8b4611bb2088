#pragma once

// How long an object's particle effect plays, for the spawners' automatic give-back. One system's duration: 0 when
// its emission is off; -1 when it loops (unless `allowLoop`); else its largest start delay plus, when its smallest
// emission rate is 0 or less, its largest start lifetime, else the larger of its cycle and its largest start lifetime.
// Over an object: the largest over its systems and its descendants' (inactive ones only with `includeInactive`),
// starting from -1, so -1 when there are none.

#include "engine/render/particle_system.h"
#include "extensions/zyn.h"

namespace Zyn::Particle {

float ParticleSystemDuration(const ParticleSystem& system, bool allowLoop = false);
float ParticleDuration(const SceneObject& object, bool includeInactive = false, bool allowLoop = false);

}  // namespace Zyn::Particle
