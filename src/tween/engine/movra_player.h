#pragma once

// The player component: it owns one authored animation and forwards its object's life to it, so that the animation
// poses its start and plays at the moments its `PreSampleMode` and `AutoPlay` name, and stops when the object is
// deactivated. The animation is never pooled; with `AutoKill` the manager destroys this object when it drops the
// animation. `TweenPlayerExtension` plays and stops players by handle-safe calls that chain.

#include <memory>

#include "engine/scene/behaviour.h"
#include "tween/engine/tween_animation.h"

namespace Zyn::Movrakit {

class MovraPlayer : public Behaviour {
 public:
  MovraPlayer();
  ~MovraPlayer() override;

  /// Made with the component, filled from content; never replaced.
  std::shared_ptr<TweenAnimation> Animation;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  /// The authoring tools' reset: resets the animation.
  virtual void Reset();

  REFLECT(MovraPlayer);
};

/// Calls on a player that chain; each does nothing without a player or an animation and returns the player.
namespace TweenPlayerExtension {
MovraPlayer* Play(MovraPlayer* player, bool forward = true);
MovraPlayer* Pause(MovraPlayer* player);
MovraPlayer* Resume(MovraPlayer* player);
MovraPlayer* Stop(MovraPlayer* player);
MovraPlayer* PlayForward(MovraPlayer* player);
MovraPlayer* PlayBackward(MovraPlayer* player);
}  // namespace TweenPlayerExtension

}  // namespace Zyn::Movrakit
