#pragma once

// How long a particle system plays. Main thread only.

#include "engine/render/particle_system.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::ParticleSystemExtension {

/// Seconds: 0 when emission is off (tested first); -1 for a looping system unless `allowLoop`; else the largest start
/// delay plus, for a system whose lowest rate over time is above 0, the larger of its duration and its largest start
/// lifetime, and for one that emits in bursts only, its largest start lifetime.
float GetDuration(const ParticleSystem& particle, bool allowLoop);

}  // namespace Zyn::Extension::ParticleSystemExtension
