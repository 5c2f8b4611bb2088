#pragma once

// The base of the path tweeners: a path shape (`GetPositionByFactor`, world positions over 0..1) is sampled into a
// polyline cache of points `Precision` apart in factor, with per-point directions and segment lengths; sampling moves
// the target's world position along the cache, by factor or, when the animation is speed based, at constant speed.
// The factor is clamped to 0..1, so no ease drives a path past its ends. The cache is built at the first sample when
// there is none, at every speed-based duration query and by `RefreshCache`; it keeps the shape of its last build.
// Because the factor steps add up in single precision, the last cached point lies a hair short of the shape's end.

#include <vector>

#include "engine/scene/transform.h"
#include "tween/engine/fluent.h"
#include "tween/engine/value_kinds.h"

namespace Zyn::Movrakit {

/// One cached point of a path.
struct TweenPathPointData {
  Vector3 Position;
  /// The unit direction of travel at the point.
  Vector3 Forward;
  /// The length of the segment that ends here; 0 for the first point.
  float Distance = 0;
  float Length = 0;

  /// Position and Forward interpolated, the factor clamped to 0..1.
  static TweenPathPointData Lerp(const TweenPathPointData& from, const TweenPathPointData& to, float factor);
  /// The rotation that turns the world forward (0, 0, 1) onto Forward.
  Quaternion Rotation() const;
  Vector3 EulerAngle() const { return Rotation().EulerAngles(); }
};

class TweenPathBase : public TweenValueFloat {
 public:
  static constexpr float DefaultPrecision = 0.001f;

  /// Sampling also turns the target's forward axis along the path.
  bool KeepForward = false;
  float Precision = DefaultPrecision;
  /// The float layer's plain value; paths neither read nor write it.
  float StoredValue = 0;
  /// The target's world position saved by `RecordObject`.
  Vector3 StartPosition;
  bool IsCached = false;
  std::vector<TweenPathPointData> CachePositionList;
  /// The sum of the cache's segment lengths.
  float Length = 0;

  bool SupportSpeedBased() const override { return true; }
  bool SupportSetCurrentValue() const override { return false; }
  bool SupportGizmos() const override { return true; }
  /// Rebuilds the cache; the run time at the speed in `Duration`.
  float GetSpeedBasedDuration() override;
  void Sample(float factor) override;
  void RecordObject() override;
  void RestoreObject() override;
  /// The float layer's reset, Precision 0.001, no cache, KeepForward off.
  void Reset() override;
  float Value() const override { return StoredValue; }
  void SetValue(const float& value) override { StoredValue = value; }

  virtual void RefreshCache();
  /// The point at a factor, evenly spaced in path length; in factor.
  virtual TweenPathPointData SampleByFactorSpeedBase(float factor);
  virtual TweenPathPointData SampleByFactor(float factor);
  /// The shape: a world position at a factor.
  virtual Vector3 GetPositionByFactor(float factor) = 0;

  /// The target's world position and forward axis.
  Vector3 ValuePosition() const { return TargetAs<Transform>().Position(); }
  void SetValuePosition(Vector3 position) { TargetAs<Transform>().SetPosition(position); }
  Vector3 ValueForward() const { return TargetAs<Transform>().Forward(); }
  void SetValueForward(Vector3 forward) { TargetAs<Transform>().SetForward(forward); }

  REFLECT(TweenPathBase);

 private:
  void EnsureCache();
};

}  // namespace Zyn::Movrakit
