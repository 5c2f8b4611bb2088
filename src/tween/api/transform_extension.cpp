/*
 * Defines the shortcuts by expanding the same list that the header expands into declarations, and
 * adds the look-at tweens, which work out a world rotation once and hand it to Movra::Rotation.
 */
#include "tween/api/transform_extension.h"

namespace Zyn::Movrakit {

#define MOVRA_FACTORIES Movra
// Drops the default arguments: the header already gives them, and C++ forbids repeating them in a
// definition.
#define MOVRA_DEFAULT(...)
#define MOVRA_SHORTCUT(Class, Target, Factory, Extension, Method, Form) \
  MOVRA_SHORTCUT_ROW(MOVRA_DEFINE_SHORTCUT, Class, Target, Factory, Extension, Method, Form, ())

#include "tween/api/transform_shortcuts.def"

namespace TransformExtension {

Movrakit::TweenRotation& TweenLookAt(Engine::Transform& transform, const Engine::Transform& target, float duration) {
  return TweenLookAt(transform, target.Position(), duration);
}

Movrakit::TweenRotation& TweenLookAt(Engine::Transform& transform, Vector3 target, float duration) {
  const Quaternion rotation = Quaternion::LookRotation(target - transform.Position());
  return Movra::Rotation(transform, rotation, duration, SpaceMode::World);
}

std::vector<TweenAnimation*>* GetTweenAnimations(const Engine::Transform&) { return nullptr; }
std::vector<TweenAnimation*>* GetTweenAnimations(std::span<Engine::Transform* const>) { return nullptr; }

}  // namespace TransformExtension

}  // namespace Zyn::Movrakit
