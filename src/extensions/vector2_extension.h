#pragma once

// Helpers on two-component vectors: distance to a line, rotation about a pivot, sign flips and clamping. Pure.

#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::Vector2Extension {

/// The distance from `vector` to the infinite line through the two points; to `linePoint1` when they coincide.
float Distance2Line(Vector2 vector, Vector2 linePoint1, Vector2 linePoint2);
/// `origin` turned by `angle` degrees about the axis `axis` through the pivot `point`. Three components, as the
/// turn may leave the plane.
Vector3 Rotate(Vector3 origin, Vector3 point, Vector3 axis, float angle);
Vector2 Flip(Vector2 vector);
Vector2 FlipX(Vector2 vector);
Vector2 FlipY(Vector2 vector);
Vector2 Clamp01(Vector2 vector);
/// Each component: below `min` gives `min`, else above `max` gives `max` (the lower bound is tested first).
Vector2 Clamp(Vector2 vector, float min, float max);
Vector2 Clamp(Vector2 vector, Vector2 min, Vector2 max);

}  // namespace Zyn::Extension::Vector2Extension
