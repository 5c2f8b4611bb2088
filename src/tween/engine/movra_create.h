#pragma once

// The creation calls on which every `Movra` factory stands: animations and tweeners come from the pool, reset.

#include "tween/engine/pool.h"
#include "tween/engine/tween_animation.h"

namespace Zyn::Movrakit::Movra {

/// A pooled animation, reset, in state None, `ControlMode` TweenManager (so the manager pools it when it drops it),
/// with no tweener; not playing and not registered.
TweenAnimation& CreateTweenAnimation();

/// A pooled tweener of class T, reset, belonging to no animation.
template <class T>
T& CreateWithoutAnimation() {
  T& tweener = Pool::Spawn<T>();
  tweener.Reset();
  return tweener;
}

/// A pooled, reset tweener of class T, the one tweener of a fresh pooled animation; nothing plays yet.
template <class T>
T& Create() {
  TweenAnimation& animation = CreateTweenAnimation();
  T& tweener = CreateWithoutAnimation<T>();
  animation.AddTweener(tweener);
  return tweener;
}

}  // namespace Zyn::Movrakit::Movra
