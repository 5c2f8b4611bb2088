/*
 * Gives access to single axes of a 2D body's position and velocity. Getters read the component
 * straight from the body, while setters and adders hand a getter and setter pair to the `Change`
 * template, which does the read, the edit and the write.
 */
#include "extensions/rigidbody_2d_extension.h"

#include "extensions/axis_change.h"

namespace Zyn::Extension::Rigidbody2DExtension {
namespace {

using AxisChange::Change;

// Member pointers as constants, so that they can be template arguments. Deduction with `auto`
// needs each of these members to have a single overload.
constexpr auto Position = &Rigidbody2D::Position;
constexpr auto SetPosition = &Rigidbody2D::SetPosition;
constexpr auto Velocity = &Rigidbody2D::Velocity;
constexpr auto SetVelocity = &Rigidbody2D::SetVelocity;

}  // namespace

Rigidbody2D& SetPositionX(Rigidbody2D& body, float x) { return Change<Position, SetPosition, 0>(body, x); }
Rigidbody2D& SetPositionY(Rigidbody2D& body, float y) { return Change<Position, SetPosition, 1>(body, y); }
float GetPositionX(const Rigidbody2D& body) { return body.Position().x; }
float GetPositionY(const Rigidbody2D& body) { return body.Position().y; }
Rigidbody2D& SetVelocityX(Rigidbody2D& body, float x) { return Change<Velocity, SetVelocity, 0>(body, x); }
Rigidbody2D& SetVelocityY(Rigidbody2D& body, float y) { return Change<Velocity, SetVelocity, 1>(body, y); }
float GetVelocityX(const Rigidbody2D& body) { return body.Velocity().x; }
float GetVelocityY(const Rigidbody2D& body) { return body.Velocity().y; }
// The last template argument, true, makes `Change` add to the component instead of replacing it.
Rigidbody2D& AddVelocityX(Rigidbody2D& body, float x) { return Change<Velocity, SetVelocity, 0, true>(body, x); }
Rigidbody2D& AddVelocityY(Rigidbody2D& body, float y) { return Change<Velocity, SetVelocity, 1, true>(body, y); }

}  // namespace Zyn::Extension::Rigidbody2DExtension
