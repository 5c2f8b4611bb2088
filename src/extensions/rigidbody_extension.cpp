/*
 * Gives access to single components of a 3D body's motion and pose. Position, velocity, angular
 * velocity and raw rotation share one route: a getter and setter pair plus an axis index go to the
 * `Change` template. Euler angles take a route of their own through `SetEuler`, since they must be
 * converted from the quaternion and back. Nothing is cached, so each call works on the body's
 * value at that moment.
 */
#include "extensions/rigidbody_extension.h"

#include "extensions/axis_change.h"

namespace Zyn::Extension::RigidbodyExtension {
namespace {

// Component indices for `Change` and `SetEuler`. W applies to the quaternion only; the vectors end
// at Z.
constexpr int X = 0, Y = 1, Z = 2, W = 3;

using AxisChange::Change;

// Each getter must be paired with the setter of the same property in the calls below, or one
// property would be written with the value of another.
constexpr auto Position = &Rigidbody::Position;
constexpr auto SetPosition = &Rigidbody::SetPosition;
constexpr auto Velocity = &Rigidbody::Velocity;
constexpr auto SetVelocity = &Rigidbody::SetVelocity;
constexpr auto Angular = &Rigidbody::AngularVelocity;
constexpr auto SetAngular = &Rigidbody::SetAngularVelocity;
constexpr auto Rotation = &Rigidbody::Rotation;
constexpr auto SetRotation = &Rigidbody::SetRotation;

// Sets one Euler angle in degrees by converting the rotation to angles, replacing one and building
// a new rotation. One rotation can be described by several sets of angles, so the three read back
// later may differ from those put in, though they describe the same rotation.
template <int Axis>
Rigidbody& SetEuler(Rigidbody& body, float degrees) {
  Vector3 euler = body.Rotation().EulerAngles();
  euler[Axis] = degrees;
  body.SetRotation(Quaternion::Euler(euler));
  return body;
}

}  // namespace

// Both velocities must go: with only the linear one cleared, the body would go on spinning in
// place.
Rigidbody& ClearMomentum(Rigidbody& body) {
  body.SetVelocity(Vector3::zero);
  body.SetAngularVelocity(Vector3::zero);
  return body;
}

// A position of (1, 2, 3) with x set to 5 is written back as (5, 2, 3).
Rigidbody& SetPositionX(Rigidbody& body, float x) { return Change<Position, SetPosition, X>(body, x); }
Rigidbody& SetPositionY(Rigidbody& body, float y) { return Change<Position, SetPosition, Y>(body, y); }
Rigidbody& SetPositionZ(Rigidbody& body, float z) { return Change<Position, SetPosition, Z>(body, z); }
float GetPositionX(const Rigidbody& body) { return body.Position().x; }
float GetPositionY(const Rigidbody& body) { return body.Position().y; }
float GetPositionZ(const Rigidbody& body) { return body.Position().z; }

Rigidbody& SetVelocityX(Rigidbody& body, float x) { return Change<Velocity, SetVelocity, X>(body, x); }
Rigidbody& SetVelocityY(Rigidbody& body, float y) { return Change<Velocity, SetVelocity, Y>(body, y); }
Rigidbody& SetVelocityZ(Rigidbody& body, float z) { return Change<Velocity, SetVelocity, Z>(body, z); }
float GetVelocityX(const Rigidbody& body) { return body.Velocity().x; }
float GetVelocityY(const Rigidbody& body) { return body.Velocity().y; }
float GetVelocityZ(const Rigidbody& body) { return body.Velocity().z; }
// Adds to the current velocity: (1, 2, 3) with 5 added on x becomes (6, 2, 3). The amount is not
// scaled by time or mass here.
Rigidbody& AddVelocityX(Rigidbody& body, float x) { return Change<Velocity, SetVelocity, X, true>(body, x); }
Rigidbody& AddVelocityY(Rigidbody& body, float y) { return Change<Velocity, SetVelocity, Y, true>(body, y); }
Rigidbody& AddVelocityZ(Rigidbody& body, float z) { return Change<Velocity, SetVelocity, Z, true>(body, z); }

Rigidbody& SetAngularVelocityX(Rigidbody& body, float x) { return Change<Angular, SetAngular, X>(body, x); }
Rigidbody& SetAngularVelocityY(Rigidbody& body, float y) { return Change<Angular, SetAngular, Y>(body, y); }
Rigidbody& SetAngularVelocityZ(Rigidbody& body, float z) { return Change<Angular, SetAngular, Z>(body, z); }
float GetAngularVelocityX(const Rigidbody& body) { return body.AngularVelocity().x; }
float GetAngularVelocityY(const Rigidbody& body) { return body.AngularVelocity().y; }
float GetAngularVelocityZ(const Rigidbody& body) { return body.AngularVelocity().z; }
Rigidbody& AddAngularVelocityX(Rigidbody& body, float x) { return Change<Angular, SetAngular, X, true>(body, x); }
Rigidbody& AddAngularVelocityY(Rigidbody& body, float y) { return Change<Angular, SetAngular, Y, true>(body, y); }
Rigidbody& AddAngularVelocityZ(Rigidbody& body, float z) { return Change<Angular, SetAngular, Z, true>(body, z); }

// These are quaternion components, not angles; for degrees use `GetEulerAnglesX` and its siblings.
float GetRotationX(const Rigidbody& body) { return body.Rotation().x; }
float GetRotationY(const Rigidbody& body) { return body.Rotation().y; }
float GetRotationZ(const Rigidbody& body) { return body.Rotation().z; }
float GetRotationW(const Rigidbody& body) { return body.Rotation().w; }
// Changing one component alone generally changes the quaternion's length, and nothing here scales
// it back: the identity (0, 0, 0, 1) with x set to 1 is handed on as (1, 0, 0, 1). Setting all
// four in turn also passes through the mixed values in between.
Rigidbody& SetRotationX(Rigidbody& body, float x) { return Change<Rotation, SetRotation, X>(body, x); }
Rigidbody& SetRotationY(Rigidbody& body, float y) { return Change<Rotation, SetRotation, Y>(body, y); }
Rigidbody& SetRotationZ(Rigidbody& body, float z) { return Change<Rotation, SetRotation, Z>(body, z); }
Rigidbody& SetRotationW(Rigidbody& body, float w) { return Change<Rotation, SetRotation, W>(body, w); }

// Each call converts the whole rotation to angles and keeps one of them.
float GetEulerAnglesX(const Rigidbody& body) { return body.Rotation().EulerAngles().x; }
float GetEulerAnglesY(const Rigidbody& body) { return body.Rotation().EulerAngles().y; }
float GetEulerAnglesZ(const Rigidbody& body) { return body.Rotation().EulerAngles().z; }
Rigidbody& SetEulerAnglesX(Rigidbody& body, float x) { return SetEuler<X>(body, x); }
Rigidbody& SetEulerAnglesY(Rigidbody& body, float y) { return SetEuler<Y>(body, y); }
Rigidbody& SetEulerAnglesZ(Rigidbody& body, float z) { return SetEuler<Z>(body, z); }

}  // namespace Zyn::Extension::RigidbodyExtension
