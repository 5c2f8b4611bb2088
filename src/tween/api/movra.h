#pragma once

// Movra: the calls that start tweens. Every factory makes one running tween: a pooled animation holding one pooled
// tweener of the factory's class, configured, asked to play forward, and returned as its own class so that the caller
// can chain further setters in the same frame. A factory samples nothing (a to form only reads the start value) and
// never stops or replaces an earlier tween on the same target: the manager samples the tween first at its next pass.
// When the tween ends, its animation and tweener go back to the pool; keep no reference past that. Main thread only.

#include <type_traits>

#include "tween/engine/movra_create.h"
#include "tween/engine/movra_manager.h"
#include "tween/engine/tween_animation.h"

namespace Zyn::Movrakit::Movra {

/// Creates, sets the target and the duration, plays; start and end stay at the tweener's defaults.
template <class TTweener, class TTarget>
TTweener& Play(TTarget& target, float duration) {
  TTweener& tweener = Create<TTweener>();
  tweener.SetTarget(&target);
  tweener.SetDuration(duration);
  tweener.Play(true);
  return tweener;
}

/// The same from the target's current value (read now) to `to`.
template <class TTweener, class TTarget, class TValue>
TTweener& Play(TTarget& target, const TValue& to, float duration) {
  TTweener& tweener = Create<TTweener>();
  tweener.SetTarget(&target);
  tweener.SetDuration(duration);
  tweener.SetCurrent2From();
  tweener.SetTo(to);
  tweener.Play(true);
  return tweener;
}

/// The same from `from` to `to`.
template <class TTweener, class TTarget, class TValue>
TTweener& Play(TTarget& target, const TValue& from, const TValue& to, float duration) {
  TTweener& tweener = Create<TTweener>();
  tweener.SetTarget(&target);
  tweener.SetDuration(duration);
  tweener.SetFrom(from);
  tweener.SetTo(to);
  tweener.Play(true);
  return tweener;
}

/// Stops every animation registered at the manager's last pass whose first tweener over a TTarget (of class TTweener,
/// in the second form) aims at `target`. A destroyed target counts as null, so null stops the tweens of destroyed
/// or unset targets. Tweens started since the last pass are not seen.
template <class TTarget, class TTweener = void>
void Stop(const TTarget* target) {
  MovraManager* manager = MovraManager::Existing();
  if (!manager) return;
  const AnimationSet& playing = manager->PlayingList();
  for (int i = 0; i < playing.Size(); ++i) {
    TweenAnimation* animation = playing.At(i);
    if (!animation) continue;
    for (size_t k = 0; k < animation->TweenerList.size(); ++k) {
      Tweener& tweener = *animation->TweenerList[k];
      if (tweener.TargetType() != &Type::Of<TTarget>()) continue;
      if constexpr (!std::is_void_v<TTweener>) {
        if (!dynamic_cast<TTweener*>(&tweener)) continue;
      }
      if (tweener.TargetObject() != static_cast<const Object*>(target)) continue;
      tweener.Stop();
      break;
    }
  }
}

}  // namespace Zyn::Movrakit::Movra
