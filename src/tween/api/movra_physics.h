#pragma once

// Movra factories and shortcuts for rigid bodies (`Movra::Position(body, to, 1)`, `RigidbodyExtension::TweenPosition`,
// 2D bodies in `Rigidbody2DExtension`), the 3D gravity and the global time scale (`Movra::Gravity(to, 1)`,
// `Movra::TimeScale(0.5f, 1)`: no target), a particle system's time (`Movra::Time(particles, 0, 2, 2)`,
// `TweenParticleSystemExtension::Time`), a video player's speed, a component's enabled switch (`Movra::Enabled`) and a
// scene object's active switch (`Movra::Active`). A time-scale tween that lowers the scale slows its own progress
// unless it runs on unscaled time.

#include "tween/api/movra_forms.h"
#include "tween/library/physics_tweeners.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_declare.h"

#include "tween/library/physics_tweeners.def"

namespace RigidbodyExtension {
/// Turns the body, from its current rotation, to face a point (or a transform's position) read once at the call, with
/// the world up, through the body's rotation tween.
TweenRigidbodyRotation& TweenLookAt(Engine::Rigidbody& rigidbody, const Engine::Transform& target, float duration);
TweenRigidbodyRotation& TweenLookAt(Engine::Rigidbody& rigidbody, Vector3 target, float duration);
}  // namespace RigidbodyExtension

}  // namespace Zyn::Movrakit
