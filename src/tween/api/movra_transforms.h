#pragma once

// Movra factories that move, turn, scale, shake and toss a transform. Those with a space take World by default; a to
// form reads the start in the requested space.

#include <memory>

#include "tween/api/movra.h"
#include "tween/engine/tween_values.h"
#include "tween/library/transform_tweeners.h"
#include "tween/library/tween_parabola.h"
#include "tween/library/tween_shake.h"

namespace Zyn::Movrakit::Movra {

TweenPosition& Position(Engine::Transform& transform, Vector3 to, float duration,
                        SpaceMode spaceMode = SpaceMode::World);
TweenPosition& Position(Engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                        SpaceMode spaceMode = SpaceMode::World);
TweenEulerAngles& EulerAngles(Engine::Transform& transform, Vector3 to, float duration,
                              SpaceMode spaceMode = SpaceMode::World);
TweenEulerAngles& EulerAngles(Engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                              SpaceMode spaceMode = SpaceMode::World);
TweenRotation& Rotation(Engine::Transform& transform, Quaternion to, float duration,
                        SpaceMode spaceMode = SpaceMode::World);
TweenRotation& Rotation(Engine::Transform& transform, Quaternion from, Quaternion to, float duration,
                        SpaceMode spaceMode = SpaceMode::World);
/// The local scale; a float v stands for (v, v, v).
TweenScale& Scale(Engine::Transform& transform, float to, float duration);
TweenScale& Scale(Engine::Transform& transform, float from, float to, float duration);
TweenScale& Scale(Engine::Transform& transform, Vector3 to, float duration);
TweenScale& Scale(Engine::Transform& transform, Vector3 from, Vector3 to, float duration);
/// Between the poses of two reference transforms, read at every sample.
TweenTransform& Transform(Engine::Transform& transform, Engine::Transform& from, Engine::Transform& to, float duration);

/// Shakes position, rotation and scale with the caller's data (shared, and left as it is when the tweener is reused).
TweenShake& Shake(Engine::Transform& transform, std::shared_ptr<TweenShakeData> shakeData, float duration);
TweenShake& Shake(Engine::Transform& transform, ShakeMode shakeMode, Vector3 shakePosition, Vector3 shakeRotation,
                  Vector3 shakeScale, int shakeCount, float duration);
TweenShake& Shake(Engine::Transform& transform, ShakeMode shakeMode, float shakePosition, float shakeRotation,
                  float shakeScale, int shakeCount, float duration);
/// One part only, with the data's reset mode and curve.
TweenShake& ShakePosition(Engine::Transform& transform, Vector3 shakePosition, int shakeCount, float duration);
TweenShake& ShakePosition(Engine::Transform& transform, float shakePosition, int shakeCount, float duration);
TweenShake& ShakeRotation(Engine::Transform& transform, Vector3 shakeRotation, int shakeCount, float duration);
TweenShake& ShakeRotation(Engine::Transform& transform, float shakeRotation, int shakeCount, float duration);
TweenShake& ShakeScale(Engine::Transform& transform, Vector3 shakeScale, int shakeCount, float duration);
TweenShake& ShakeScale(Engine::Transform& transform, float shakeScale, int shakeCount, float duration);

/// Tosses the transform along an arc from `from` to `to` (world positions), `height` above their line half-way.
TweenParabola& Parabola(Engine::Transform& transform, Vector3 from, Vector3 to, float height, float duration);

}  // namespace Zyn::Movrakit::Movra
