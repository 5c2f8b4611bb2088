/*
 * Keeps a 2D rigid body's settings and forwards them, its motion and its forces to the Box2D body
 * that World2D holds. That body exists from OnEnable to OnDisable; outside that time, getters
 * answer from the stored velocities or the transform, and forces do nothing. Each setter of a
 * setting stores its value and then has World2D::Configure apply the whole set. Angles are degrees
 * on this side and radians in Box2D, and are converted at each crossing.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/errors.h"
#include "engine/physics/world_2d.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

// 180 / pi. Multiplying turns Box2D's radians into degrees and dividing goes back: 90 degrees /
// 57.29578 is about 1.5708.
constexpr float kRadiansToDegrees = 57.29578f;

b2Body* Moving(const Rigidbody2D& rigidbody) {
  b2Body* body = World2D::Get().BoxBody(rigidbody);
  // The type is asked of the Box2D body, so kinematic and static bodies both give null here.
  return body && body->GetType() == b2_dynamicBody ? body : nullptr;
}

float Finite(float value, const char* name) {
  if (!std::isfinite(value)) throw ArgumentOutOfRangeError("the value must be finite", name);
  return value;
}

float NonNegative(float value, const char* name) {
  // NaN and infinity are stopped by Finite with its own message, so only a negative number gets as
  // far as this one.
  if (!(Finite(value, name) >= 0)) throw ArgumentOutOfRangeError("the value must be 0 or more", name);
  return value;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // The world holds plain pointers to the component, so one destroyed while still in the world has
  // to be taken out first.
  if (state_) World2D::Get().Remove(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (bodyType_ == type) return;
  bodyType_ = type;
  World2D::Get().Configure(*this);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
  // False means dynamic whatever the type was before, so a static body also becomes dynamic.
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetMass(float mass) {
  // Box2D replaces a mass of 0 with 1, so 0 is raised to the smallest normal float to stay as
  // light as it can be.
  mass_ = std::max(NonNegative(mass, "mass"), std::numeric_limits<float>::min());
  World2D::Get().Configure(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
  // Negative scales are let through: at -1 the body rises as fast as it would fall at 1.
  gravityScale_ = Finite(scale, "scale");
  World2D::Get().Configure(*this);
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = NonNegative(drag, "drag");
  World2D::Get().Configure(*this);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = NonNegative(drag, "drag");
  World2D::Get().Configure(*this);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  constraints_ = constraints;
  World2D::Get().Configure(*this);
}

Vector2 Rigidbody2D::Velocity() const {
  const b2Body* body = World2D::Get().BoxBody(*this);
  return body ? Vector2{body->GetLinearVelocity().x, body->GetLinearVelocity().y} : velocity_;
}

void Rigidbody2D::SetVelocity(const Vector2& velocity) {
  // The stored copy goes stale while the body moves in the world; World2D::Remove refreshes it, so
  // the velocity outlasts a disable and the next Add starts with it.
  velocity_ = velocity;
  // Box2D wakes the body itself when the new velocity is not zero, and ignores the call for a
  // static body.
  if (b2Body* body = World2D::Get().BoxBody(*this)) body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
  const b2Body* body = World2D::Get().BoxBody(*this);
  return body ? body->GetAngularVelocity() * kRadiansToDegrees : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (b2Body* body = World2D::Get().BoxBody(*this)) body->SetAngularVelocity(degreesPerSecond / kRadiansToDegrees);
}

Vector2 Rigidbody2D::Position() const {
  // While in the world the answer is Box2D's, so a transform set by code shows up here only after
  // the next sync.
  if (const b2Body* body = World2D::Get().BoxBody(*this)) return {body->GetPosition().x, body->GetPosition().y};
  const Vector3 position = GetTransform().Position();
  return {position.x, position.y};
}

void Rigidbody2D::SetPosition(const Vector2& position) { World2D::Get().Place(*this, position, Rotation()); }

float Rigidbody2D::Rotation() const {
  if (const b2Body* body = World2D::Get().BoxBody(*this)) return body->GetAngle() * kRadiansToDegrees;
  // The turn about z is read from where the x axis points, which gives -180 to 180. Box2D's angle
  // keeps counting instead: 7 radians come out as about 401 degrees above, but as 41 here.
  const Vector3 right = GetTransform().Rotation() * Vector3::right;
  return std::atan2(right.y, right.x) * kRadiansToDegrees;
}

void Rigidbody2D::SetRotation(float degrees) { World2D::Get().Place(*this, Position(), degrees); }

void Rigidbody2D::MovePosition(const Vector2& position) { World2D::Get().Move(*this, position, std::nullopt); }
void Rigidbody2D::MoveRotation(float degrees) { World2D::Get().Move(*this, std::nullopt, degrees); }

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
  b2Body* body = Moving(*this);
  if (!body) return;
  if (mode == ForceMode2D::Force) {
    // A force is summed up by Box2D and acts over the next step, while an impulse changes the
    // velocity at once. The true wakes a sleeping body, which would otherwise ignore the push.
    body->ApplyForceToCenter({force.x, force.y}, true);
  } else {
    body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  }
}

void Rigidbody2D::AddForceAtPosition(const Vector2& force, const Vector2& position, ForceMode2D mode) {
  b2Body* body = Moving(*this);
  if (!body) return;
  if (mode == ForceMode2D::Force) {
    body->ApplyForce({force.x, force.y}, {position.x, position.y}, true);
  } else {
    body->ApplyLinearImpulse({force.x, force.y}, {position.x, position.y}, true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* body = Moving(*this);
  if (!body) return;
  if (mode == ForceMode2D::Force) {
    body->ApplyTorque(torque, true);
  } else {
    body->ApplyAngularImpulse(torque, true);
  }
}

bool Rigidbody2D::IsSleeping() const {
  const b2Body* body = World2D::Get().BoxBody(*this);
  return body && !body->IsAwake();
}

void Rigidbody2D::Sleep() {
  // Box2D also clears the velocities and waiting forces of a body put to sleep. Unlike the forces,
  // this works on kinematic bodies too.
  if (b2Body* body = World2D::Get().BoxBody(*this)) body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (b2Body* body = World2D::Get().BoxBody(*this)) body->SetAwake(true);
}

void Rigidbody2D::OnEnable() { World2D::Get().Add(*this); }
void Rigidbody2D::OnDisable() { World2D::Get().Remove(*this); }

void Describe(TypeBuilder<Rigidbody2D>& type) {
  type.Name("Rigidbody2D", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Property("bodyType", &Rigidbody2D::BodyType, &Rigidbody2D::SetBodyType)
      .Property("isKinematic", &Rigidbody2D::IsKinematic, &Rigidbody2D::SetIsKinematic)
      .Property("mass", &Rigidbody2D::Mass, &Rigidbody2D::SetMass)
      .Property("gravityScale", &Rigidbody2D::GravityScale, &Rigidbody2D::SetGravityScale)
      .Property("drag", &Rigidbody2D::Drag, &Rigidbody2D::SetDrag)
      .Property("angularDrag", &Rigidbody2D::AngularDrag, &Rigidbody2D::SetAngularDrag)
      .Property("constraints", &Rigidbody2D::Constraints, &Rigidbody2D::SetConstraints)
      .Property("velocity", &Rigidbody2D::Velocity, &Rigidbody2D::SetVelocity)
      .Property("angularVelocity", &Rigidbody2D::AngularVelocity, &Rigidbody2D::SetAngularVelocity)
      .Property("position", &Rigidbody2D::Position, &Rigidbody2D::SetPosition)
      .Property("rotation", &Rigidbody2D::Rotation, &Rigidbody2D::SetRotation);
}

}  // namespace Engine
