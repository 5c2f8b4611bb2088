#pragma once

#include "tween/library/target_position_data.h"
#include "tween/library/tween_path_base.h"

namespace Zyn::Movrakit {

/// A toss along an arc from `Start` to `End`: the straight line between them plus `Height` × 4t(1 - t) on the world up
/// axis, so 0 at both ends and `Height` half-way, whatever the heights of the ends. The cache is not rebuilt when the
/// ends move; the factories refresh it.
class TweenParabola final : public Fluent<TweenParabola, TweenPathBase, Transform> {
 public:
  TargetPositionData Start;
  TargetPositionData End;
  float Height = 0;

  Vector3 GetPositionByFactor(float factor) override;
  /// The path's reset, then both ends reset and Height 1.
  void Reset() override;
  REFLECT(TweenParabola);
};

}  // namespace Zyn::Movrakit
