#pragma once

// Two more path shapes on the path base. A spiral winds out from `Start` in the plane facing `Direction`: at factor t
// (clamped to 0..1) its radius is Radius × t and its angle 2π × t × Turn, starting along the plane's up. A revolution
// travels once round an ellipse about `Center` + `Deviation`, the angle 360° × t unclamped: (cos a × Radius.x,
// sin a × Radius.y, sin a × Radius.z), so the default Radius (1, 1, 1) circles in a plane tilted through x and the y-z
// diagonal. As for every path, the cache is not rebuilt when the points or their transforms move.

#include "tween/library/target_direction_data.h"
#include "tween/library/target_position_data.h"
#include "tween/library/tween_path_base.h"

namespace Zyn::Movrakit {

class TweenSpiral final : public Fluent<TweenSpiral, TweenPathBase, Transform> {
 public:
  TargetPositionData Start;
  TargetDirectionData Direction;
  /// Turns over the run.
  float Turn = 3;
  /// The radius at the end.
  float Radius = 1;

  /// The spiral's local point turned onto Direction about the path's StartPosition, then moved by Start.
  Vector3 GetPositionByFactor(float factor) override;
  /// The path's reset, then Start and Direction reset, Turn 3, Radius 1.
  void Reset() override;
  REFLECT(TweenSpiral);
};

class TweenRevolution final : public Fluent<TweenRevolution, TweenPathBase, Transform> {
 public:
  TargetPositionData Center;
  /// The ellipse's half-axes per world axis.
  Vector3 Radius = Vector3::one;
  /// The ellipse's centre from Center.
  Vector3 Deviation;

  Vector3 GetPositionByFactor(float factor) override;
  /// The path's reset, then Center reset, Radius (1, 1, 1), Deviation (0, 0, 0).
  void Reset() override;
  REFLECT(TweenRevolution);
};

}  // namespace Zyn::Movrakit
