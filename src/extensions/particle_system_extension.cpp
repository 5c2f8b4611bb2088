/*
 * Estimates playing time from the emission, loop, delay, duration and lifetime settings.
 */
#include "extensions/particle_system_extension.h"

#include <algorithm>

#include "extensions/min_max_curve_extension.h"

namespace Zyn::Extension::ParticleSystemExtension {

float GetDuration(const ParticleSystem& particle, bool allowLoop) {
  if (!particle.emission.enabled) return 0;
  if (particle.main.loop && !allowLoop) return -1;
  // A rate curve whose minimum is 0 leaves the duration out: delay 1, duration 5 and lifetime 2
  // then give 3, not 6.
  const float lowestRate = MinMaxCurveExtension::GetMinValue(particle.emission.rateOverTime);
  const float delay = MinMaxCurveExtension::GetMaxValue(particle.main.startDelay);
  const float lifetime = MinMaxCurveExtension::GetMaxValue(particle.main.startLifetime);
  if (lowestRate > 0) return delay + std::max(particle.main.duration, lifetime);
  return delay + lifetime;
}

}  // namespace Zyn::Extension::ParticleSystemExtension
