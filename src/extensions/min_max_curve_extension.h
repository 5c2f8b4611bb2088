#pragma once

// Extremes of particle values that may vary (constants or keyframed curves). Pure.

#include "engine/render/particle_system.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::MinMaxCurveExtension {

/// The largest value the property can take, by its mode: the constant, the curve's largest key, the larger of the two
/// curves' or the constant-max. The curve multiplier plays no part. -1 for a mode outside 0..3.
float GetMaxValue(const MinMaxCurve& minMaxCurve);
/// The smallest, likewise.
float GetMinValue(const MinMaxCurve& minMaxCurve);

}  // namespace Zyn::Extension::MinMaxCurveExtension
