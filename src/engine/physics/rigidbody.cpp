/*
 * Keeps a rigid body's settings and passes them, its motion and its forces to the matching Bullet
 * body that World3D holds. The body exists only between OnEnable and OnDisable, so getters read
 * Bullet when there is one and otherwise fall back to the stored fields or the transform. Most
 * settings are stored first and then handed over by World3D::Configure. Forces go through Moving,
 * which drops them for a kinematic body or one out of the world.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/errors.h"
#include "engine/physics/world_3d.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Gives null for a body that is kinematic or out of the world, so callers need a single test
// before they push it.
btRigidBody* Moving(const Rigidbody& rigidbody) {
  btRigidBody* body = World3D::Get().BulletBody(rigidbody);
  return body && !rigidbody.IsKinematic() ? body : nullptr;
}

float NonNegative(float value, const char* name) {
  // Written as a negated comparison because NaN fails every comparison: it is refused here
  // together with negative values, and isfinite then catches infinity.
  if (!(value >= 0) || !std::isfinite(value)) throw ArgumentOutOfRangeError("the value must be 0 or more", name);
  return value;
}

}  // namespace

Rigidbody::~Rigidbody() {
  // A body destroyed while still in the world is taken out here, before its memory goes.
  if (state_) World3D::Get().Remove(*this);
}

void Rigidbody::SetMass(float mass) {
  // The check runs before the assignment, so a refused mass leaves the old one in place. A mass of
  // 0 is raised to the smallest normal float because Bullet takes 0 to mean a body that cannot
  // move.
  mass_ = std::max(NonNegative(mass, "mass"), std::numeric_limits<float>::min());
  World3D::Get().Configure(*this);
}

// The two drags are only stored: unlike the mass, they do not go through Configure.
void Rigidbody::SetDrag(float drag) { drag_ = NonNegative(drag, "drag"); }
void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = NonNegative(drag, "drag"); }

void Rigidbody::SetUseGravity(bool use) {
  // Setting the value it already has leaves the Bullet body alone.
  if (useGravity_ == use) return;
  useGravity_ = use;
  World3D::Get().Configure(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  World3D::Get().Configure(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  World3D::Get().Configure(*this);
}

Vector3 Rigidbody::Velocity() const {
  const btRigidBody* body = World3D::Get().BulletBody(*this);
  return body ? FromBullet(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  // Stored even when a Bullet body exists, while Velocity reads the body as long as there is one.
  velocity_ = velocity;
  if (btRigidBody* body = World3D::Get().BulletBody(*this)) {
    body->setLinearVelocity(ToBullet(velocity));
    // Bullet does not wake a body when its velocity is set. A velocity of zero wakes nothing, so
    // code that keeps setting zero does not hold a resting body awake.
    if (velocity.SqrMagnitude() > 0) body->activate();
  }
}

Vector3 Rigidbody::AngularVelocity() const {
  const btRigidBody* body = World3D::Get().BulletBody(*this);
  return body ? FromBullet(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  angularVelocity_ = velocity;
  if (btRigidBody* body = World3D::Get().BulletBody(*this)) {
    body->setAngularVelocity(ToBullet(velocity));
    if (velocity.SqrMagnitude() > 0) body->activate();
  }
}

Vector3 Rigidbody::Position() const {
  const btRigidBody* body = World3D::Get().BulletBody(*this);
  return body ? FromBullet(body->getWorldTransform().getOrigin()) : GetTransform().Position();
}

// Place takes a whole pose, so the half that is not being set is read back and passed on
// unchanged.
void Rigidbody::SetPosition(const Vector3& position) { World3D::Get().Place(*this, position, Rotation()); }

Quaternion Rigidbody::Rotation() const {
  const btRigidBody* body = World3D::Get().BulletBody(*this);
  if (!body) return GetTransform().Rotation();
  const btQuaternion q = body->getWorldTransform().getRotation();
  return {q.x(), q.y(), q.z(), q.w()};
}

void Rigidbody::SetRotation(const Quaternion& rotation) { World3D::Get().Place(*this, Position(), rotation); }

// The nullopt leaves the other half of the pose alone, so a position and a rotation can be asked
// for separately.
void Rigidbody::MovePosition(const Vector3& position) { World3D::Get().Move(*this, position, std::nullopt); }
void Rigidbody::MoveRotation(const Quaternion& rotation) { World3D::Get().Move(*this, std::nullopt, rotation); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  btRigidBody* body = Moving(*this);
  if (!body) return;
  // Bullet does not wake a sleeping body for a force, so it is woken before one is applied.
  body->activate();
  switch (mode) {
    case ForceMode::Force: body->applyCentralForce(ToBullet(force)); break;
    case ForceMode::Acceleration: body->applyCentralForce(ToBullet(force * mass_)); break;
    case ForceMode::Impulse: body->applyCentralImpulse(ToBullet(force)); break;
    // Bullet divides an impulse by the mass, so multiplying first cancels it: with a mass of 4, a
    // change of 3 becomes an impulse of 12 and adds 3 to the velocity.
    case ForceMode::VelocityChange: body->applyCentralImpulse(ToBullet(force * mass_)); break;
  }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  btRigidBody* body = Moving(*this);
  if (!body) return;
  body->activate();
  switch (mode) {
    case ForceMode::Force: body->applyTorque(ToBullet(torque)); break;
    case ForceMode::Acceleration:
      // An angular acceleration: the torque that gives it, through the inertia.
      body->applyTorque(body->getInvInertiaTensorWorld().inverse() * ToBullet(torque));
      break;
    case ForceMode::Impulse: body->applyTorqueImpulse(ToBullet(torque)); break;
    case ForceMode::VelocityChange:
      // Setting the velocity directly skips the inertia, but also Bullet's own use of the angular
      // factor, so the factor is applied here to keep frozen axes still.
      body->setAngularVelocity(body->getAngularVelocity() + ToBullet(torque) * body->getAngularFactor());
      break;
  }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  btRigidBody* body = Moving(*this);
  if (!body) return;
  body->activate();
  // Bullet wants the point relative to the centre of mass, in world axes. The further the line of
  // the force passes from that centre, the more it turns the body.
  const btVector3 offset = ToBullet(position) - body->getCenterOfMassPosition();
  const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  const btVector3 amount = ToBullet(perMass ? force * mass_ : force);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    body->applyForce(amount, offset);
  } else {
    body->applyImpulse(amount, offset);
  }
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  btRigidBody* body = Moving(*this);
  if (!body) return;
  btVector3 min, max;
  body->getAabb(min, max);
  const btVector3 center = ToBullet(position);
  btVector3 nearest = center;
  // Clamps the explosion's centre into the body's bounding box, which gives the box's nearest
  // point. A centre inside the box is its own nearest point, at distance 0.
  nearest.setMax(min);
  nearest.setMin(max);
  const float distance = (nearest - center).length();
  if (radius > 0 && distance > radius) return;
  // With a force of 100 and a radius of 10, a body 2.5 away gets 75 and one exactly at the radius
  // gets 0.
  const float strength = radius > 0 ? force * (1 - distance / radius) : force;
  btVector3 direction = nearest - (center - btVector3(0, upwardsModifier, 0));
  // From inside the body, push from its centre outwards.
  if (direction.length2() < 1e-12f) direction = body->getCenterOfMassPosition() - center;
  // The explosion sits on the centre of mass as well, so no direction stands out and up is used;
  // normalizing a zero vector would give NaN.
  if (direction.length2() < 1e-12f) direction = btVector3(0, 1, 0);
  AddForceAtPosition(FromBullet(direction.normalized() * strength), FromBullet(nearest), mode);
}

bool Rigidbody::IsSleeping() const {
  const btRigidBody* body = World3D::Get().BulletBody(*this);
  return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  btRigidBody* body = Moving(*this);
  if (!body) return;
  // Bullet keeps the velocities of a body put to sleep, so without clearing them it would carry on
  // moving once woken.
  body->setLinearVelocity(btVector3(0, 0, 0));
  body->setAngularVelocity(btVector3(0, 0, 0));
  body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (btRigidBody* body = Moving(*this)) body->activate(true);
}

void Rigidbody::OnEnable() { World3D::Get().Add(*this); }
void Rigidbody::OnDisable() { World3D::Get().Remove(*this); }

void Describe(TypeBuilder<Rigidbody>& type) {
  type.Name("Rigidbody", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
      .Property("drag", &Rigidbody::Drag, &Rigidbody::SetDrag)
      .Property("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag)
      .Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
      .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic)
      .Property("constraints", &Rigidbody::Constraints, &Rigidbody::SetConstraints)
      .Property("velocity", &Rigidbody::Velocity, &Rigidbody::SetVelocity)
      .Property("angularVelocity", &Rigidbody::AngularVelocity, &Rigidbody::SetAngularVelocity)
      .Property("position", &Rigidbody::Position, &Rigidbody::SetPosition)
      .Property("rotation", &Rigidbody::Rotation, &Rigidbody::SetRotation);
}

}  // namespace Engine
