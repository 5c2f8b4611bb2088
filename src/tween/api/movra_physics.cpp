/*
 * Expands the physics table into factory and shortcut definitions, and adds look-at turns for
 * rigid bodies that end in the ordinary rotation tween.
 */
#include "tween/api/movra_physics.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_define.h"

#include "tween/library/physics_tweeners.def"

namespace RigidbodyExtension {

TweenRigidbodyRotation& TweenLookAt(Engine::Rigidbody& rigidbody, const Engine::Transform& target, float duration) {
  return TweenLookAt(rigidbody, target.Position(), duration);
}

TweenRigidbodyRotation& TweenLookAt(Engine::Rigidbody& rigidbody, Vector3 target, float duration) {
  // The difference is a direction: a body at (1, 0, 0) facing (1, 0, 5) looks along (0, 0, 5).
  return Movra::Rotation(rigidbody, Quaternion::LookRotation(target - rigidbody.Position()), duration);
}

}  // namespace RigidbodyExtension

}  // namespace Zyn::Movrakit
