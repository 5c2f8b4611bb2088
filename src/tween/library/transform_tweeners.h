#pragma once

// The tweeners that move, turn and scale a transform. Position, rotation and Euler angles read and write world values
// in World space and local ones in Local space (the space in force at each read decides); scale is always local.
// A position tweener can run speed based: its `Duration` is then a speed in units a second.

#include "engine/scene/transform.h"
#include "tween/engine/fluent.h"
#include "tween/engine/value_kinds.h"

namespace Zyn::Movrakit {

class TweenPosition final : public Fluent<TweenPosition, TweenValueVector3, Transform> {
 public:
  bool SupportSpace() const override { return true; }
  bool SupportSpeedBased() const override { return true; }
  /// The straight distance from From to To over the speed in `Duration`.
  float GetSpeedBasedDuration() override { return Vector3::Distance(From, To) / Duration; }
  Vector3 Value() const override;
  void SetValue(const Vector3& value) override;
  REFLECT(TweenPosition);
};

class TweenRotation final : public Fluent<TweenRotation, TweenValueQuaternion, Transform> {
 public:
  bool SupportSpace() const override { return true; }
  Quaternion Value() const override;
  void SetValue(const Quaternion& value) override;
  REFLECT(TweenRotation);
};

/// Euler angles in degrees, as the transform reads them back (each in 0..360).
class TweenEulerAngles final : public Fluent<TweenEulerAngles, TweenValueVector3, Transform> {
 public:
  bool SupportSpace() const override { return true; }
  Vector3 Value() const override;
  void SetValue(const Vector3& value) override;
  REFLECT(TweenEulerAngles);
};

class TweenScale final
    : public Bound<TweenScale, TweenValueVector3, Transform, &Transform::LocalScale, &Transform::SetLocalScale> {
  REFLECT(TweenScale);
};

}  // namespace Zyn::Movrakit
