#pragma once

// Quaternion arithmetic beyond rotations: magnitude, scaling, exponential and power. Pure. A zero magnitude gives
// infinite or not-a-number results.

#include "core/maths/quaternion.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::QuaternionExtension {

/// sqrt(x² + y² + z² + w²).
float Magnitude(Quaternion quaternion);
/// Every component times `scalar`.
Quaternion ScalarMultiply(Quaternion quaternion, float scalar);
/// e^w (sin|v| v/|v|, cos|v|) with v = (x, y, z); v/|v| is zero for a zero v, so (0, 0, 0, w) gives (0, 0, 0, e^w).
Quaternion Exp(Quaternion quaternion);
/// The quaternion raised to `power`: m^power (sin(power θ) u, cos(power θ)), with m the magnitude, u the unit
/// vector part and θ = acos(w / m).
Quaternion Pow(Quaternion quaternion, float power);

}  // namespace Zyn::Extension::QuaternionExtension
