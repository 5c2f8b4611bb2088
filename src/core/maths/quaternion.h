#pragma once

#include <string>

#include "core/maths/vector3.h"

namespace Core {

/// A rotation as a unit quaternion (x, y, z, w), in the left-handed world (+x right, +y up, +z forward): seen from the
/// tip of the axis, a positive angle turns clockwise, so 90 degrees about +y takes (1, 0, 0) to (0, 0, -1).
///
/// Euler angles are degrees, applied about z first, then x, then y; read back, each lies in [0, 360).
/// `a * b` rotates by b first, then by a.
///
/// `==` holds when the rotations are (nearly) the same quaternion: Dot(a, b) > 1 - 1e-6. A quaternion and its negation
/// are the same rotation but compare unequal; compare with Angle() for that.
///
/// The fields are written as given; nothing normalises them behind the caller's back. A zero quaternion rotates
/// nothing, and normalising it gives the identity.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static const Quaternion identity;

  /// x, y, z, w for 0 to 3; any other index throws IndexOutOfRangeError.
  float operator[](int index) const;
  float& operator[](int index);

  /// The Euler angles in degrees, each in [0, 360). Near straight up or down (x = 90 or 270), z is 0 and y takes the
  /// whole turn about the vertical.
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 degrees) { *this = Euler(degrees); }
  Quaternion Normalized() const;
  void Normalize() { *this = Normalized(); }
  constexpr void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }
  /// The angle in degrees (0..360) and unit axis of the rotation; the identity gives 0 about +x.
  void ToAngleAxis(float& angle, Vector3& axis) const;
  void SetFromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    *this = FromToRotation(fromDirection, toDirection);
  }
  void SetLookRotation(Vector3 view, Vector3 up = Vector3::up) { *this = LookRotation(view, up); }
  /// "(0.00000, 0.00000, 0.00000, 1.00000)" with `decimals` digits, invariant.
  std::string ToString(int decimals = 5) const;

  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  /// `angle` degrees about `axis` (normalised here; a zero axis gives the identity).
  static Quaternion AngleAxis(float angle, Vector3 axis);
  /// The shortest rotation that turns `fromDirection` into `toDirection`; the identity when either is zero. Opposite
  /// directions turn half a circle about some axis across them.
  static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
  /// The rotation whose forward (+z) is `forward` and whose up lies in the plane of `forward` and `upwards`. A zero
  /// forward gives the identity; an `upwards` along `forward` is replaced by the shortest turn from +z.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
  /// The opposite rotation (for a unit quaternion, its conjugate); the identity for a zero quaternion.
  static Quaternion Inverse(Quaternion rotation);
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// The angle in degrees (0..180) between two rotations.
  static float Angle(Quaternion a, Quaternion b);
  /// `from` turned toward `to` by at most `maxDegreesDelta`.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  /// Spherical interpolation along the shorter arc; t clamped to 0..1.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  /// Component-wise blend along the shorter arc, then normalised; t clamped to 0..1.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Normalize(Quaternion rotation) { return rotation.Normalized(); }
};

/// Rotates by b first, then by a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

/// `point` rotated by `rotation` (taken as a unit quaternion).
constexpr Vector3 operator*(Quaternion rotation, Vector3 point) {
  // v + 2w (u x v) + 2 u x (u x v), with u the vector part.
  const Vector3 u{rotation.x, rotation.y, rotation.z};
  const Vector3 t = 2.f * Vector3::Cross(u, point);
  return point + rotation.w * t + Vector3::Cross(u, t);
}

constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }
constexpr bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1.f - 1e-6f; }

inline constexpr Quaternion Quaternion::identity{0.f, 0.f, 0.f, 1.f};

}  // namespace Core
