/*
 * Plain component arithmetic on two-component vectors, plus a quaternion turn about a pivot in
 * three.
 */
#include "extensions/vector2_extension.h"

#include <algorithm>
#include <cmath>

#include "core/maths/mathf.h"
#include "core/maths/quaternion.h"

namespace Zyn::Extension::Vector2Extension {

float Distance2Line(Vector2 vector, Vector2 linePoint1, Vector2 linePoint2) {
  const Vector2 v = vector - linePoint1;
  const Vector2 d = linePoint2 - linePoint1;
  const float length = d.SqrMagnitude();
  // Pythagoras on the offset and its projection: for (3, 4) and the line from (0, 0) to (10, 0),
  // the projection is (3, 0) and the result sqrt(25 - 9) = 4. Coinciding points would divide by
  // zero, so the projection is then zero and the plain distance remains.
  const Vector2 projection = length > 0 ? d * (Vector2::Dot(v, d) / length) : Vector2::zero;
  // Rounding can leave a point on the line a hair below zero.
  return std::sqrt(std::max(0.f, v.SqrMagnitude() - projection.SqrMagnitude()));
}

Vector3 Rotate(Vector3 origin, Vector3 point, Vector3 axis, float angle) {
  // The offset from the pivot is what turns; adding the pivot back restores the position.
  return point + Quaternion::AngleAxis(angle, axis) * (origin - point);
}

Vector2 Flip(Vector2 vector) { return {-vector.x, -vector.y}; }
Vector2 FlipX(Vector2 vector) { return {-vector.x, vector.y}; }
Vector2 FlipY(Vector2 vector) { return {vector.x, -vector.y}; }
Vector2 Clamp01(Vector2 vector) { return Clamp(vector, 0, 1); }
Vector2 Clamp(Vector2 vector, float min, float max) {
  return {Mathf::Clamp(vector.x, min, max), Mathf::Clamp(vector.y, min, max)};
}
Vector2 Clamp(Vector2 vector, Vector2 min, Vector2 max) {
  return {Mathf::Clamp(vector.x, min.x, max.x), Mathf::Clamp(vector.y, min.y, max.y)};
}

}  // namespace Zyn::Extension::Vector2Extension
