#pragma once

// Extremes of keyframed curves and scaling their values. Pure.

#include "core/maths/curve.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::AnimationCurveExtension {

/// The largest key value (tangents and the spans between keys are not looked at); the most negative finite float
/// for a curve without keys.
float GetMaxValue(const AnimationCurve& curve);
/// The smallest key value; the largest finite float for a curve without keys.
float GetMinValue(const AnimationCurve& curve);
/// Multiplies every key's value by `value` in the curve itself; times and tangents stay. Returns the curve.
AnimationCurve& Multiply(AnimationCurve& curve, float value);

}  // namespace Zyn::Extension::AnimationCurveExtension
