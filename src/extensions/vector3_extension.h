#pragma once

// Helpers on three-component vectors: distances to a point and to a segment, clamping, sign flips, component pairs
// and rounding. Pure.

#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::Vector3Extension {

float Distance2Point(Vector3 vector, Vector3 point);
/// The distance from `vector` to the segment between the two points (two components, as the segment's end when the
/// nearest point is one); 0 when `vector` lies within 0.000001 of either end.
float Distance2Line(Vector2 vector, Vector2 linePoint1, Vector2 linePoint2);
Vector3 Clamp01(Vector3 vector);
/// Each component: below `min` gives `min`, else above `max` gives `max` (the lower bound is tested first).
Vector3 Clamp(Vector3 vector, float min, float max);
Vector3 Clamp(Vector3 vector, Vector3 min, Vector3 max);
Vector3 Flip(Vector3 vector);
Vector3 FlipX(Vector3 vector);
Vector3 FlipY(Vector3 vector);
Vector3 FlipZ(Vector3 vector);
Vector2 GetXy(Vector3 vector);
Vector2 GetYz(Vector3 vector);
Vector2 GetXz(Vector3 vector);
/// Each component rounded to `value` decimal digits, halves to even, in double precision. `value` is 0 to 15;
/// others raise ArgumentOutOfRangeError.
Vector3 Round(Vector3 vector, int value);

}  // namespace Zyn::Extension::Vector3Extension
