/*
 * Estimates from a particle system's settings, without running it, how long its effect lasts, then
 * takes the longest over an object's systems. A setting given as curves is reduced to its largest
 * or smallest key value.
 */
#include "runtime/particle/particle_duration.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace Zyn::Particle {
namespace {

// The largest (or smallest) value a setting can take; -1 for a mode without one.
float Extreme(const MinMaxCurve& curve, bool largest) {
  const auto pick = [largest](float a, float b) { return largest ? std::max(a, b) : std::min(a, b); };
  const auto keys = [&](const AnimationCurve& c, float start) {
    float value = start;
    for (const Keyframe& key : c.Keys()) value = pick(value, key.value);
    return value;
  };
  switch (curve.mode) {
    case ParticleSystemCurveMode::Constant: return curve.constantMax;
    case ParticleSystemCurveMode::TwoConstants: return pick(curve.constantMin, curve.constantMax);
    case ParticleSystemCurveMode::Curve:
      if (curve.curveMax.Length() == 0) return -1;
      return keys(curve.curveMax, curve.curveMax.Keys().front().value);
    case ParticleSystemCurveMode::TwoCurves: {
      // The search starts from a real key, because a fixed start such as 0 could beat the keys
      // themselves. With curveMin empty and curveMax keys 2 and 5, the inner pass returns 2 and
      // the outer one 5.
      const AnimationCurve& first = curve.curveMin.Length() > 0 ? curve.curveMin : curve.curveMax;
      if (first.Length() == 0) return -1;
      return keys(curve.curveMax, keys(curve.curveMin, first.Keys().front().value));
    }
  }
  return -1;
}

}  // namespace

float ParticleSystemDuration(const ParticleSystem& system, bool allowLoop) {
  if (!system.emission.enabled) return 0;
  if (system.main.loop && !allowLoop) return -1;
  const float delay = Extreme(system.main.startDelay, true);
  const float lifetime = Extreme(system.main.startLifetime, true);
  // With delay 0.5, lifetime 2 and a cycle of 5, a smallest rate of 0 gives 2.5 and a rate of 10
  // gives 5.5.
  if (Extreme(system.emission.rateOverTime, false) <= 0) return delay + lifetime;
  return delay + std::max(system.main.duration, lifetime);
}

float ParticleDuration(const SceneObject& object, bool includeInactive, bool allowLoop) {
  float duration = -1;
  for (ParticleSystem* system : object.GetComponentsInChildren<ParticleSystem>(includeInactive)) {
    // A looping system's -1 loses to a finite one: -1 and 3 give 3.
    duration = std::max(duration, ParticleSystemDuration(*system, allowLoop));
  }
  return duration;
}

}  // namespace Zyn::Particle
