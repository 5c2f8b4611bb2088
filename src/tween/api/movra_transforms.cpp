/*
 * Starts tweens on a transform by playing a pooled tweener through `Play` and then setting it up
 * with chained calls, so the tweener is already playing while its space, shake settings or arc are
 * filled in. Overloads that take floats spread them over a vector and hand on to the vector
 * overload. The shakes share one starter and differ in the parts and strengths they set. The
 * returned reference is the running tweener, which a caller can go on configuring.
 */
#include "tween/api/movra_transforms.h"

namespace Zyn::Movrakit::Movra {

TweenPosition& Position(Engine::Transform& transform, Vector3 to, float duration, SpaceMode spaceMode) {
  // The generic to form reads the start in the reset space, World; read it again in the space asked for.
  return Play<TweenPosition>(transform, to, duration).SetSpace(spaceMode).SetCurrent2From();
}

TweenPosition& Position(Engine::Transform& transform, Vector3 from, Vector3 to, float duration, SpaceMode spaceMode) {
  // Both ends come from the caller, so the space only decides how they are read and no start has
  // to be fetched again.
  return Play<TweenPosition>(transform, from, to, duration).SetSpace(spaceMode);
}

TweenEulerAngles& EulerAngles(Engine::Transform& transform, Vector3 to, float duration, SpaceMode spaceMode) {
  // The order matters: `SetCurrent2From` reads the angles in whichever space is set at that
  // moment, so `SetSpace` has to come first.
  return Play<TweenEulerAngles>(transform, to, duration).SetSpace(spaceMode).SetCurrent2From();
}

TweenEulerAngles& EulerAngles(Engine::Transform& transform, Vector3 from, Vector3 to, float duration,
                              SpaceMode spaceMode) {
  return Play<TweenEulerAngles>(transform, from, to, duration).SetSpace(spaceMode);
}

TweenRotation& Rotation(Engine::Transform& transform, Quaternion to, float duration, SpaceMode spaceMode) {
  return Play<TweenRotation>(transform, to, duration).SetSpace(spaceMode).SetCurrent2From();
}

TweenRotation& Rotation(Engine::Transform& transform, Quaternion from, Quaternion to, float duration,
                        SpaceMode spaceMode) {
  return Play<TweenRotation>(transform, from, to, duration).SetSpace(spaceMode);
}

TweenScale& Scale(Engine::Transform& transform, float to, float duration) {
  // Only the end is uniform. A transform scaled (1, 2, 1) and sent to 3 runs from (1, 2, 1) to (3,
  // 3, 3), because the vector overload takes the start from the transform.
  return Scale(transform, Vector3{to, to, to}, duration);
}

TweenScale& Scale(Engine::Transform& transform, float from, float to, float duration) {
  return Scale(transform, Vector3{from, from, from}, Vector3{to, to, to}, duration);
}

TweenScale& Scale(Engine::Transform& transform, Vector3 to, float duration) {
  return Play<TweenScale>(transform, to, duration).SetCurrent2From();
}

TweenScale& Scale(Engine::Transform& transform, Vector3 from, Vector3 to, float duration) {
  return Play<TweenScale>(transform, from, to, duration);
}

TweenTransform& Transform(Engine::Transform& transform, Engine::Transform& from, Engine::Transform& to,
                          float duration) {
  // The ends are passed as references to the transforms, not as poses, so moving either one during
  // the run shifts that end of the tween.
  return Play<TweenTransform>(transform, Ref<Engine::Transform>(from), Ref<Engine::Transform>(to), duration);
}

namespace {

// The value run from 0 to 1 is the shake's progress, not its strength; strengths and count are set
// by the callers on the tweener this returns.
TweenShake& StartShake(Engine::Transform& transform, float duration) {
  return Play<TweenShake>(transform, 0.f, 1.f, duration);
}

}  // namespace

TweenShake& Shake(Engine::Transform& transform, std::shared_ptr<TweenShakeData> shakeData, float duration) {
  // The three flags switch position, rotation and scale, in that order; here all three parts take
  // their settings from the shared data.
  return StartShake(transform, duration).SetShakeData(std::move(shakeData)).SetAxis(true, true, true);
}

TweenShake& Shake(Engine::Transform& transform, ShakeMode shakeMode, Vector3 shakePosition, Vector3 shakeRotation,
                  Vector3 shakeScale, int shakeCount, float duration) {
  return StartShake(transform, duration)
      .SetShakeMode(shakeMode)
      .SetShakePosition(shakePosition)
      .SetShakeRotation(shakeRotation)
      .SetShakeScale(shakeScale)
      .SetShakeCount(shakeCount);
}

TweenShake& Shake(Engine::Transform& transform, ShakeMode shakeMode, float shakePosition, float shakeRotation,
                  float shakeScale, int shakeCount, float duration) {
  // Each strength applies equally to the three axes: a `shakePosition` of 0.5 becomes (0.5, 0.5,
  // 0.5).
  return Shake(transform, shakeMode, Vector3{shakePosition, shakePosition, shakePosition},
               Vector3{shakeRotation, shakeRotation, shakeRotation}, Vector3{shakeScale, shakeScale, shakeScale},
               shakeCount, duration);
}

TweenShake& ShakePosition(Engine::Transform& transform, Vector3 shakePosition, int shakeCount, float duration) {
  // Only the first flag is on, so the shake is limited to position and needs no strengths for
  // rotation or scale.
  return StartShake(transform, duration)
      .SetAxis(true, false, false)
      .SetShakePosition(shakePosition)
      .SetShakeCount(shakeCount);
}

TweenShake& ShakePosition(Engine::Transform& transform, float shakePosition, int shakeCount, float duration) {
  return ShakePosition(transform, Vector3{shakePosition, shakePosition, shakePosition}, shakeCount, duration);
}

TweenShake& ShakeRotation(Engine::Transform& transform, Vector3 shakeRotation, int shakeCount, float duration) {
  return StartShake(transform, duration)
      .SetAxis(false, true, false)
      .SetShakeRotation(shakeRotation)
      .SetShakeCount(shakeCount);
}

TweenShake& ShakeRotation(Engine::Transform& transform, float shakeRotation, int shakeCount, float duration) {
  return ShakeRotation(transform, Vector3{shakeRotation, shakeRotation, shakeRotation}, shakeCount, duration);
}

TweenShake& ShakeScale(Engine::Transform& transform, Vector3 shakeScale, int shakeCount, float duration) {
  // The third flag alone limits this shake to scale, as the second does for rotation above.
  return StartShake(transform, duration)
      .SetAxis(false, false, true)
      .SetShakeScale(shakeScale)
      .SetShakeCount(shakeCount);
}

TweenShake& ShakeScale(Engine::Transform& transform, float shakeScale, int shakeCount, float duration) {
  return ShakeScale(transform, Vector3{shakeScale, shakeScale, shakeScale}, shakeCount, duration);
}

TweenParabola& Parabola(Engine::Transform& transform, Vector3 from, Vector3 to, float height, float duration) {
  // Played with a duration alone, since an arc has no plain from and to values; its shape lives in
  // `Start`, `End` and `Height`. These are all written before the cache is rebuilt, so that the
  // rebuild sees the new arc. From (0, 0, 0) to (10, 0, 0) with height 3, the arc passes 3 above
  // (5, 0, 0) half-way.
  TweenParabola& tweener = Play<TweenParabola>(transform, duration);
  tweener.Start.SetPosition(from);
  tweener.End.SetPosition(to);
  tweener.Height = height;
  // A pooled arc keeps its earlier use's cache until it is rebuilt.
  tweener.RefreshCache();
  return tweener;
}

}  // namespace Zyn::Movrakit::Movra
