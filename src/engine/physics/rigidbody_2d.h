#pragma once

// A 2D rigid body: moves its object in the x-y plane, with the 2D colliders on it and below it (down to the next
// body). A dynamic body falls by `GravityScale` times the 2D gravity, is pushed by contacts and forces, and writes its
// position (x and y) and its turn about z to its transform after each 2D step; a kinematic one moves by its velocity
// (and goes where its transform or `MovePosition` puts it) but is not pushed; a static one stays. Code may set the
// transform of any of them: the body is placed there at the next step. Angles are degrees, angular velocities degrees a
// second (anticlockwise seen from -z).

#include <cstdint>
#include <optional>

#include "core/maths/vector2.h"
#include "core/type_builder.h"
#include "engine/physics/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
REFLECT_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static);

enum class RigidbodyConstraints2D : uint32_t {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezeRotation = 4,
  FreezePosition = 3,
  FreezeAll = 7,
};
REFLECT_FLAGS(RigidbodyConstraints2D, None, FreezePositionX, FreezePositionY, FreezeRotation, FreezePosition,
              FreezeAll);
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return RigidbodyConstraints2D(uint32_t(a) | uint32_t(b));
}
constexpr bool operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return (uint32_t(a) & uint32_t(b)) != 0;
}

/// A force over the next step, or an impulse at once.
enum class ForceMode2D { Force, Impulse };
REFLECT_ENUM(ForceMode2D, Force, Impulse);

struct Body2DState;

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D BodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool IsKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  /// Kinematic, or back to dynamic.
  void SetIsKinematic(bool kinematic);
  float Mass() const { return mass_; }
  /// Raises ArgumentOutOfRangeError for a negative or non-finite mass; 0 becomes the smallest mass.
  void SetMass(float mass);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// Each step multiplies the velocity by 1 / (1 + step × drag).
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  RigidbodyConstraints2D Constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints);

  Vector2 Velocity() const;
  void SetVelocity(const Vector2& velocity);
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// The body's place, which is its transform's after each step; setting it places the body and the transform.
  Vector2 Position() const;
  void SetPosition(const Vector2& position);
  float Rotation() const;
  void SetRotation(float degrees);
  /// Moves the body to the place at the next step.
  void MovePosition(const Vector2& position);
  void MoveRotation(float degrees);

  /// Forces on a dynamic body in the world; others ignore them. They wake it.
  void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(const Vector2& force, const Vector2& position, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  REFLECT(Rigidbody2D);

 private:
  friend class World2D;
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  Vector2 velocity_;
  float angularVelocity_ = 0;
  Body2DState* state_ = nullptr;
};

}  // namespace Engine
