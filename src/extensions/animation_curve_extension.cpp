/*
 * Scans a curve's keys for their largest or smallest value, or scales the values through a copy of
 * the keys that is set back whole.
 */
#include "extensions/animation_curve_extension.h"

#include <limits>
#include <utility>
#include <vector>

namespace Zyn::Extension::AnimationCurveExtension {

float GetMaxValue(const AnimationCurve& curve) {
  // lowest() and not min(), which for floats is the smallest positive number and would win over a
  // curve of negative keys.
  float max = std::numeric_limits<float>::lowest();
  for (const Keyframe& key : curve.Keys()) {
    if (key.value > max) max = key.value;
  }
  return max;
}

float GetMinValue(const AnimationCurve& curve) {
  float min = std::numeric_limits<float>::max();
  for (const Keyframe& key : curve.Keys()) {
    if (key.value < min) min = key.value;
  }
  return min;
}

AnimationCurve& Multiply(AnimationCurve& curve, float value) {
  std::vector<Keyframe> keys = curve.Keys();
  for (Keyframe& key : keys) key.value *= value;
  curve.SetKeys(std::move(keys));
  return curve;
}

}  // namespace Zyn::Extension::AnimationCurveExtension
