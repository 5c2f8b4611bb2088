/*
 * Finds the extremes of a particle value by switching on its mode and reading the fields which
 * that mode uses, leaving the key search to AnimationCurveExtension.
 */
#include "extensions/min_max_curve_extension.h"

#include <algorithm>

#include "extensions/animation_curve_extension.h"

namespace Zyn::Extension::MinMaxCurveExtension {

float GetMaxValue(const MinMaxCurve& curve) {
  switch (curve.mode) {
    // A single constant is kept in constantMax, which is why GetMinValue reads the same field for
    // this mode.
    case ParticleSystemCurveMode::Constant: return curve.constantMax;
    case ParticleSystemCurveMode::Curve: return AnimationCurveExtension::GetMaxValue(curve.curveMax);
    case ParticleSystemCurveMode::TwoCurves:
      return std::max(AnimationCurveExtension::GetMaxValue(curve.curveMin),
                      AnimationCurveExtension::GetMaxValue(curve.curveMax));
    case ParticleSystemCurveMode::TwoConstants: return curve.constantMax;
  }
  // Reached when the mode matches none of the cases; -1 can also be a real result, so it does not
  // prove a bad mode.
  return -1;
}

float GetMinValue(const MinMaxCurve& curve) {
  switch (curve.mode) {
    case ParticleSystemCurveMode::Constant: return curve.constantMax;
    // A single curve likewise sits in curveMax, so curveMin is left alone here.
    case ParticleSystemCurveMode::Curve: return AnimationCurveExtension::GetMinValue(curve.curveMax);
    case ParticleSystemCurveMode::TwoCurves:
      return std::min(AnimationCurveExtension::GetMinValue(curve.curveMin),
                      AnimationCurveExtension::GetMinValue(curve.curveMax));
    case ParticleSystemCurveMode::TwoConstants: return curve.constantMin;
  }
  return -1;
}

}  // namespace Zyn::Extension::MinMaxCurveExtension
