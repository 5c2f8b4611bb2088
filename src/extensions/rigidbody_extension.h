#pragma once

// Shortcuts on a 3D rigid body: stop it dead, and read or change one axis of its position, velocity, angular
// velocity, rotation (raw quaternion components) or Euler angles (degrees). A setter or adder reads the whole value,
// changes one component, writes the whole value back and returns the body, so calls chain. Quaternion setters hand
// the raw component on. Main thread only.

#include "engine/physics/rigidbody.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::RigidbodyExtension {

/// Velocity, then angular velocity, to zero; the pose is untouched.
Rigidbody& ClearMomentum(Rigidbody& rigidbody);

Rigidbody& SetPositionX(Rigidbody& rigidbody, float x);
Rigidbody& SetPositionY(Rigidbody& rigidbody, float y);
Rigidbody& SetPositionZ(Rigidbody& rigidbody, float z);
float GetPositionX(const Rigidbody& rigidbody);
float GetPositionY(const Rigidbody& rigidbody);
float GetPositionZ(const Rigidbody& rigidbody);

Rigidbody& SetVelocityX(Rigidbody& rigidbody, float x);
Rigidbody& SetVelocityY(Rigidbody& rigidbody, float y);
Rigidbody& SetVelocityZ(Rigidbody& rigidbody, float z);
float GetVelocityX(const Rigidbody& rigidbody);
float GetVelocityY(const Rigidbody& rigidbody);
float GetVelocityZ(const Rigidbody& rigidbody);
Rigidbody& AddVelocityX(Rigidbody& rigidbody, float x);
Rigidbody& AddVelocityY(Rigidbody& rigidbody, float y);
Rigidbody& AddVelocityZ(Rigidbody& rigidbody, float z);

Rigidbody& SetAngularVelocityX(Rigidbody& rigidbody, float x);
Rigidbody& SetAngularVelocityY(Rigidbody& rigidbody, float y);
Rigidbody& SetAngularVelocityZ(Rigidbody& rigidbody, float z);
float GetAngularVelocityX(const Rigidbody& rigidbody);
float GetAngularVelocityY(const Rigidbody& rigidbody);
float GetAngularVelocityZ(const Rigidbody& rigidbody);
Rigidbody& AddAngularVelocityX(Rigidbody& rigidbody, float x);
Rigidbody& AddAngularVelocityY(Rigidbody& rigidbody, float y);
Rigidbody& AddAngularVelocityZ(Rigidbody& rigidbody, float z);

float GetRotationX(const Rigidbody& rigidbody);
float GetRotationY(const Rigidbody& rigidbody);
float GetRotationZ(const Rigidbody& rigidbody);
float GetRotationW(const Rigidbody& rigidbody);
Rigidbody& SetRotationX(Rigidbody& rigidbody, float x);
Rigidbody& SetRotationY(Rigidbody& rigidbody, float y);
Rigidbody& SetRotationZ(Rigidbody& rigidbody, float z);
Rigidbody& SetRotationW(Rigidbody& rigidbody, float w);

float GetEulerAnglesX(const Rigidbody& rigidbody);
float GetEulerAnglesY(const Rigidbody& rigidbody);
float GetEulerAnglesZ(const Rigidbody& rigidbody);
/// The rotation's Euler angles with one replaced, the rotation rebuilt from the three.
Rigidbody& SetEulerAnglesX(Rigidbody& rigidbody, float x);
Rigidbody& SetEulerAnglesY(Rigidbody& rigidbody, float y);
Rigidbody& SetEulerAnglesZ(Rigidbody& rigidbody, float z);

}  // namespace Zyn::Extension::RigidbodyExtension
