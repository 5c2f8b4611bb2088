#pragma once

// Shortcuts on a transform for the transform factories (movra_transforms.h): `TransformExtension::TweenPosition(
// transform, to, 1)` is `Movra::Position(transform, to, 1)`, and so on for angles, rotation, scale, reference poses
// and shakes. `TweenLookAt` turns the transform, from its current world rotation, to face a point (or a transform's
// position) read once at the call, with the world up; a zero direction gives the look rotation of a zero vector.

#include <memory>
#include <span>
#include <vector>

#include "tween/api/movra_forms.h"
#include "tween/api/movra_transforms.h"

namespace Zyn::Movrakit {

#define MOVRA_FACTORIES Movra
#define MOVRA_DEFAULT(...) __VA_ARGS__
#define MOVRA_SHORTCUT(Class, Target, Factory, Extension, Method, Form) \
  MOVRA_SHORTCUT_ROW(MOVRA_DECLARE_OVERLOAD, Class, Target, Factory, Extension, Method, Form, ())

#include "tween/api/transform_shortcuts.def"

namespace TransformExtension {
Movrakit::TweenRotation& TweenLookAt(Engine::Transform& transform, const Engine::Transform& target, float duration);
Movrakit::TweenRotation& TweenLookAt(Engine::Transform& transform, Vector3 target, float duration);
/// Always null: kept for callers of the older surface.
std::vector<TweenAnimation*>* GetTweenAnimations(const Engine::Transform& transform);
std::vector<TweenAnimation*>* GetTweenAnimations(std::span<Engine::Transform* const> transforms);
}  // namespace TransformExtension

}  // namespace Zyn::Movrakit
