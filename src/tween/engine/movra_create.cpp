/*
 * Prepares a pooled animation for use under the manager's control.
 */
#include "tween/engine/movra_create.h"

namespace Zyn::Movrakit::Movra {

TweenAnimation& CreateTweenAnimation() {
  TweenAnimation& animation = Pool::Spawn<TweenAnimation>();
  // Reset comes first so that it cannot undo the control mode set below.
  animation.Reset();
  animation.BeginUse();
  animation.ControlMode = TweenControlMode::TweenManager;
  return animation;
}

}  // namespace Zyn::Movrakit::Movra
