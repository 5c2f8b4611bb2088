#pragma once

#include <memory>

#include "core/object.h"
#include "tween/engine/tween_animation.h"

namespace Zyn::Movrakit {

/// A stored animation that triggers can play. Its animation belongs to the asset: the manager neither pools it nor
/// empties its tweeners when it drops it.
class MovraAnimationAsset : public Object {
 public:
  MovraAnimationAsset();
  std::shared_ptr<TweenAnimation> Animation;
  /// The authoring tools' reset: resets the animation.
  virtual void Reset() { Animation->Reset(); }
  REFLECT(MovraAnimationAsset);
};

}  // namespace Zyn::Movrakit
