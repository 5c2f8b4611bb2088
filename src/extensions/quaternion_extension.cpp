/*
 * Computes quaternion powers through the polar form: Pow scales the angle, lets Exp rebuild the
 * direction and ScalarMultiply restore the length.
 */
#include "extensions/quaternion_extension.h"

#include <cmath>

#include "core/maths/vector3.h"

namespace Zyn::Extension::QuaternionExtension {

float Magnitude(Quaternion q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w); }

Quaternion ScalarMultiply(Quaternion q, float scalar) {
  return {q.x * scalar, q.y * scalar, q.z * scalar, q.w * scalar};
}

Quaternion Exp(Quaternion q) {
  const Vector3 v{q.x, q.y, q.z};
  const float theta = v.Magnitude();
  // Dividing by a zero length would spread NaN into the result.
  const Vector3 unit = theta > 0 ? v / theta : Vector3::zero;
  const float e = std::exp(q.w);
  const Vector3 part = unit * (e * std::sin(theta));
  return {part.x, part.y, part.z, e * std::cos(theta)};
}

Quaternion Pow(Quaternion q, float power) {
  const float m = Magnitude(q);
  const Vector3 v{q.x, q.y, q.z};
  const float length = v.Magnitude();
  const Vector3 unit = length > 0 ? v / length : Vector3::zero;
  const float theta = std::acos(q.w / m);
  const Vector3 scaled = unit * (power * theta);
  // The zero w makes Exp return unit length, so m^power alone sets the magnitude: (0, 0, 1, 0)
  // squared has angle pi and gives about (0, 0, 0, -1).
  return ScalarMultiply(Exp({scaled.x, scaled.y, scaled.z, 0}), std::pow(m, power));
}

}  // namespace Zyn::Extension::QuaternionExtension
