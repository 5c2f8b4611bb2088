#pragma once

// A shake: position, rotation and scale each swing around the pose the transform had at the start of the run, by a
// wave curve repeated `Count` times, its amplitude falling linearly to nothing at the end. Offsets are drawn at
// random per run (Random) or are the amplitudes (Definite). When the manager drops the animation (completed,
// stopped or failed), the parts captured at the start are put back, if the transform still lives.
//
// The switches are the axis switches: X position, Y rotation, Z scale. Position and rotation follow `Space`; scale is
// always local.

#include <memory>

#include "core/maths/curve.h"
#include "engine/scene/transform.h"
#include "tween/engine/fluent.h"
#include "tween/engine/value_kinds.h"

namespace Zyn::Movrakit {

enum class ShakeMode : int32_t { Random = 0, Definite = 1 };
REFLECT_ENUM(ShakeMode, Random, Definite);

class TweenShakeData {
 public:
  TweenShakeData() { Reset(); }
  virtual ~TweenShakeData() = default;

  ShakeMode Mode = ShakeMode::Random;
  /// Amplitudes per axis: world units, Euler degrees, scale.
  Vector3 Position;
  Vector3 Rotation;
  Vector3 Scale;
  /// Wave cycles over the run.
  int Count = 0;
  /// One wave cycle over 0..1.
  AnimationCurve Curve;

  /// Random, position (1, 1, 1), no rotation or scale, 5 cycles, one sine-like wave.
  virtual void Reset();
  REFLECT(TweenShakeData);
};

class TweenShake final : public Fluent<TweenShake, TweenValueFloat, Transform> {
 public:
  TweenShake();

  /// The data in use: the shake's own, or a caller's given by `SetShakeData` (shared, not copied).
  std::shared_ptr<TweenShakeData> ShakeData;
  float StoredValue = 0;

  bool SupportSpace() const override { return true; }
  bool SupportSetCurrentValue() const override { return false; }
  bool SupportIndependentAxis() const override { return true; }
  int AxisCount() const override { return 3; }
  float Value() const override { return StoredValue; }
  void SetValue(const float& value) override { StoredValue = value; }

  /// Captures the start pose of the switched-on parts and draws the offsets.
  void PreSample() override;
  void Sample(float factor) override;
  void StopSample() override;
  /// The float layer's reset; back to the shake's own data, reset (a caller's data is left as it is); position on,
  /// rotation and scale off.
  void Reset() override;

  TweenShake& SetAxis(bool enablePosition, bool enableRotation, bool enableScale);
  TweenShake& SetShakeData(std::shared_ptr<TweenShakeData> data);
  TweenShake& SetShakeMode(ShakeMode mode);
  TweenShake& SetShakeCount(int count);
  TweenShake& SetShakeCurve(const AnimationCurve& curve);
  /// Each writes an amplitude and switches its part on.
  TweenShake& SetShakePosition(Vector3 amount);
  TweenShake& SetShakePosition(float amount) { return SetShakePosition(Vector3{amount, amount, amount}); }
  TweenShake& SetShakeRotation(Vector3 amount);
  TweenShake& SetShakeRotation(float amount) { return SetShakeRotation(Vector3{amount, amount, amount}); }
  TweenShake& SetShakeScale(Vector3 amount);
  TweenShake& SetShakeScale(float amount) { return SetShakeScale(Vector3{amount, amount, amount}); }

  bool EnablePosition() const { return AxisX(); }
  bool EnableRotation() const { return AxisY(); }
  bool EnableScale() const { return AxisZ(); }
  /// Position and Euler rotation by Space, local scale.
  Vector3 ValuePosition() const;
  void SetValuePosition(Vector3 value);
  Vector3 ValueRotation() const;
  void SetValueRotation(Vector3 value);
  Vector3 ValueScale() const { return Target().LocalScale(); }
  void SetValueScale(Vector3 value) { Target().SetLocalScale(value); }

  REFLECT(TweenShake);

 private:
  std::shared_ptr<TweenShakeData> own_;
  Vector3 offsetPosition_, offsetRotation_, offsetScale_;
  Vector3 startPosition_, startRotation_, startScale_;
  // Which parts `PreSample` captured, so that only those are put back.
  bool capturedPosition_ = false, capturedRotation_ = false, capturedScale_ = false;
  SpaceMode capturedSpace_ = SpaceMode::World;
};

}  // namespace Zyn::Movrakit
