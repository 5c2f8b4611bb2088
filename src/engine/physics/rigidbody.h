#pragma once

// A rigid body: moves its object and the colliders on it and below it (down to the next body) by the laws of motion,
// or, when kinematic, by its transform and `MovePosition`.
//
// A dynamic body falls (unless `UseGravity` is off), is pushed by contacts, forces and explosions, and writes its pose
// to its transform after each physics step. Code may still set its transform: at the next step the body is placed
// there and then pushed out of the solid static colliders and kinematic bodies it overlaps, so a body moved by its
// transform stops at a wall. A kinematic body goes where its transform (or `MovePosition`) puts it, pushes dynamic
// bodies aside and passes through everything else, reporting the contacts it makes. While out of the world (the
// component disabled or the object inactive) a body keeps its settings and velocities.
//
// Units: mass in kilograms, velocities in units a second, angular velocities in radians a second about world axes.

#include <cstdint>
#include <optional>

#include "core/maths/quaternion.h"
#include "core/maths/vector3.h"
#include "core/type_builder.h"
#include "engine/physics/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

/// Axes along or about which a body does not move by physics (its transform may still be set).
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
REFLECT_FLAGS(RigidbodyConstraints, None, FreezePositionX, FreezePositionY, FreezePositionZ, FreezeRotationX,
              FreezeRotationY, FreezeRotationZ, FreezePosition, FreezeRotation, FreezeAll);
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(uint32_t(a) | uint32_t(b));
}
constexpr bool operator&(RigidbodyConstraints a, RigidbodyConstraints b) { return (uint32_t(a) & uint32_t(b)) != 0; }

/// How a force is applied: as a force over the next step (newtons) or an acceleration (ignoring mass), or at once as
/// an impulse (newton seconds) or a change of velocity (ignoring mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
REFLECT_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange);

struct BodyState;

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float Mass() const { return mass_; }
  /// Raises ArgumentOutOfRangeError for a negative or non-finite mass; 0 becomes the smallest mass.
  void SetMass(float mass);
  /// Slowing of the velocity: each step multiplies it by 1 / (1 + step × drag).
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints Constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);

  /// The body's pose, which is its transform's world pose after each step. Setting it places the body and its
  /// transform at once.
  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  /// Moves the body to the pose at the next step: a kinematic one sweeps there, pushing what is in the way; a dynamic
  /// one is placed there as if its transform had been set.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  /// Forces on a dynamic body in the world; a kinematic body, or one out of the world, ignores them. They wake it.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  /// A push away from `position`, at the point of the body's bounds nearest to it, of `force` scaled down linearly to
  /// 0 at `radius` (no fall-off for a radius of 0; nothing beyond it). `upwardsModifier` lowers the point the push
  /// comes from, so that it lifts.
  void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  /// A dynamic body that has come to rest sleeps until something touches or pushes it.
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  REFLECT(Rigidbody);

 private:
  friend class World3D;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  // The velocities while out of the world.
  Vector3 velocity_;
  Vector3 angularVelocity_;
  BodyState* state_ = nullptr;
};

}  // namespace Engine
