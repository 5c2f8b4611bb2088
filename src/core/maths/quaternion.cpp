/*
 * Builds rotations from Euler angles, axes and directions, reads them back, and compares or blends
 * them. Zero quaternions, axes and directions fall back to the identity instead of a division by
 * zero. RotateTowards measures with Angle and then steps with SlerpUnclamped, and the blends end
 * in Normalized because a weighted sum is not generally unit length.
 */
#include "core/maths/quaternion.h"

#include <cmath>

#include "core/errors.h"
#include "core/maths/fixed_text.h"
#include "core/maths/mathf.h"

namespace Core {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

/// A degree angle wrapped into [0, 360).
float Wrap360(double degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 here and the next step lifts it to 270.
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0) wrapped += 360.0;
  const float result = static_cast<float>(wrapped);
  // Just below 0 wraps to just below 360, which a float can round up to 360 itself.
  return result >= 360.f ? 0.f : result;
}

/// The rotation of an orthonormal basis given by its columns.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  const double m00 = right.x, m10 = right.y, m20 = right.z;
  const double m01 = up.x, m11 = up.y, m21 = up.z;
  const double m02 = forward.x, m12 = forward.y, m22 = forward.z;
  // The branches pick a component that is not small, since the other three are divided by it. A
  // half turn about +y has diagonal -1, 1, -1 and trace -1, so w is 0; the m11 branch gets s = 4
  // and y = 1.
  const double trace = m00 + m11 + m22;
  double x, y, z, w;
  if (trace > 0) {
    const double s = std::sqrt(trace + 1.0) * 2.0;
    w = 0.25 * s;
    x = (m21 - m12) / s;
    y = (m02 - m20) / s;
    z = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    w = (m21 - m12) / s;
    x = 0.25 * s;
    y = (m01 + m10) / s;
    z = (m02 + m20) / s;
  } else if (m11 > m22) {
    const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    w = (m02 - m20) / s;
    x = (m01 + m10) / s;
    y = 0.25 * s;
    z = (m12 + m21) / s;
  } else {
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    w = (m10 - m01) / s;
    x = (m02 + m20) / s;
    y = (m12 + m21) / s;
    z = 0.25 * s;
  }
  return Quaternion{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)}
      .Normalized();
}

}  // namespace

float Quaternion::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: ThrowIndexOutOfRange(index, 4);
  }
}

float& Quaternion::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: ThrowIndexOutOfRange(index, 4);
  }
}

Vector3 Quaternion::EulerAngles() const {
  double qx = x, qy = y, qz = z, qw = w;
  const double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  if (norm < 1e-10) return Vector3::zero;
  qx /= norm;
  qy /= norm;
  qz /= norm;
  qw /= norm;
  // The rotation matrix is Ry * Rx * Rz; its element (1, 2) is -sin(x).
  const double m12 = 2.0 * (qy * qz - qw * qx);
  // Rounding can push the element just past 1 or -1, where asin would return NaN.
  const double sinX = m12 < -1.0 ? 1.0 : m12 > 1.0 ? -1.0 : -m12;
  const double ex = std::asin(sinX);
  double ey, ez;
  // Both arguments of each atan2 below shrink with cos(x), so close to vertical they are mostly
  // rounding noise. The limit switches over within about 0.026 degrees of 90 or 270.
  if (std::fabs(sinX) < 1.0 - 1e-7) {
    ey = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
    ez = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
  } else {
    // Straight up or down, only y - z (or y + z) is defined: put the whole turn in y.
    ey = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
    ez = 0.0;
  }
  return {Wrap360(ex * kRadToDeg), Wrap360(ey * kRadToDeg), Wrap360(ez * kRadToDeg)};
}

Quaternion Quaternion::Normalized() const {
  const float magnitude = std::sqrt(Dot(*this, *this));
  if (magnitude < 1e-10f) return identity;
  return {x / magnitude, y / magnitude, z / magnitude, w / magnitude};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  Quaternion q = Normalized();
  const float cosine = Mathf::Clamp(q.w, -1.f, 1.f);
  angle = 2.f * std::acos(cosine) * Mathf::Rad2Deg;
  const float sine = std::sqrt(1.f - cosine * cosine);
  // With no turn or a full turn the vector part vanishes and cannot be divided into an axis, so +x
  // stands in.
  if (sine < 1e-6f) {
    axis = Vector3::right;
  } else {
    axis = Vector3{q.x, q.y, q.z} / sine;
  }
}

std::string Quaternion::ToString(int decimals) const { return FixedText::Tuple({x, y, z, w}, decimals); }

Quaternion Quaternion::Euler(float x, float y, float z) {
  const double hx = x * kDegToRad * 0.5, hy = y * kDegToRad * 0.5, hz = z * kDegToRad * 0.5;
  const double sx = std::sin(hx), cx = std::cos(hx);
  const double sy = std::sin(hy), cy = std::cos(hy);
  const double sz = std::sin(hz), cz = std::cos(hz);
  // qy * qx * qz: z is applied first, then x, then y.
  return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  const float length = axis.Magnitude();
  if (length < 1e-5f) return identity;
  const double half = angle * kDegToRad * 0.5;
  const float s = static_cast<float>(std::sin(half)) / length;
  return {axis.x * s, axis.y * s, axis.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
  const Vector3 from = fromDirection.Normalized();
  const Vector3 to = toDirection.Normalized();
  if (from == Vector3::zero || to == Vector3::zero) return identity;
  const float cosine = Vector3::Dot(from, to);
  if (cosine >= 1.f - 1e-6f) return identity;
  if (cosine <= -1.f + 1e-6f) {
    // Opposite directions have a zero cross product, so any perpendicular axis serves. Crossing
    // with +x is tried first, then with +y when `from` itself lies along x; w = 0 makes it a half
    // turn.
    Vector3 axis = Vector3::Cross(Vector3::right, from);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, from);
    axis.Normalize();
    return {axis.x, axis.y, axis.z, 0.f};
  }
  const Vector3 axis = Vector3::Cross(from, to);
  // The cross product has length sin(a) and w is 1 + cos(a), both 2cos(a/2) times the half-angle
  // values, so normalising is enough. From +x to +y, (0, 0, 1, 1) becomes 90 degrees about +z.
  return Quaternion{axis.x, axis.y, axis.z, 1.f + cosine}.Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  const Vector3 front = forward.Normalized();
  if (front == Vector3::zero) return identity;
  Vector3 right = Vector3::Cross(upwards, front);
  // A zero `upwards`, or one parallel to the view direction, leaves no sideways axis to build a
  // basis from.
  if (right.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, front);
  right.Normalize();
  return FromBasis(right, Vector3::Cross(front, right), front);
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
  const float norm = Dot(rotation, rotation);
  if (norm < 1e-20f) return identity;
  const Quaternion conjugate{-rotation.x, -rotation.y, -rotation.z, rotation.w};
  if (std::fabs(norm - 1.f) < 1e-5f) return conjugate;
  // norm is the squared length, so the product with the input is the identity: w = 2 gives norm 4
  // and an inverse w of 0.5.
  return {conjugate.x / norm, conjugate.y / norm, conjugate.z / norm, conjugate.w / norm};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value makes a quaternion and its negation 0 degrees apart; the cap keeps acos in
  // its domain.
  const float cosine = Mathf::Min(std::fabs(Dot(a, b)), 1.f);
  return cosine > 1.f - 1e-6f ? 0.f : std::acos(cosine) * 2.f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Angle reports 0 below about 0.16 degrees, so such a pair snaps to `to` and the division never
  // sees zero. With 90 degrees left and a limit of 30, t is 1/3; a negative limit turns away.
  if (angle == 0.f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  double cosine = Dot(a, b);
  // The negated b is the same rotation but on the nearer side, so the blend takes the shorter arc.
  if (cosine < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  double wa = 1.0 - t;
  double wb = t;
  // Close rotations blend linearly, where the sine below would lose its precision.
  if (cosine < 0.9995) {
    // Sine weights keep the turning rate constant in t: for rotations 90 degrees apart at t = 0.5,
    // angle is 45 degrees and both weights are about 0.541.
    const double angle = std::acos(cosine > 1.0 ? 1.0 : cosine);
    const double sine = std::sin(angle);
    wa = std::sin((1.0 - t) * angle) / sine;
    wb = std::sin(t * angle) / sine;
  }
  return Quaternion{static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                    static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb)}
      .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .Normalized();
}

}  // namespace Core
