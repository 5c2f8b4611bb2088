/*
 * Swings a transform around a captured pose: `PreSample` records the pose and fixes one offset per
 * part, `Sample` adds those offsets scaled by a wave and a falling strength, and `StopSample`
 * writes the pose back. `PreSample` has to come first, because `Sample` builds each value from the
 * start pose rather than the current one, which keeps samples from adding up. Mode and amplitudes
 * are read once per run, count and curve at each sample. The settings live in a shared data object
 * that the setters change in place.
 */
#include "tween/library/tween_shake.h"

#include <cmath>
#include <random>

namespace Zyn::Movrakit {
namespace {

// Shake offsets come from a generator of their own with a fixed seed, so that a run of the game repeats.
float Draw(float amplitude) {
  static std::mt19937 generator(20240601u);
  // The top 24 bits of the draw fit a float exactly, so unit stays below 1 without rounding up.
  const float unit = float(generator() >> 8) / float(1u << 24);  // 0..1
  // Amplitude 2 with unit 0.75 gives -2 + 3 = 1.
  return -amplitude + 2 * amplitude * unit;
}

// A zero axis still uses up one draw, so it gives 0 without shifting the draws that follow.
Vector3 Draw(Vector3 amplitude) {
  const float x = Draw(amplitude.x);
  const float y = Draw(amplitude.y);
  const float z = Draw(amplitude.z);
  return {x, y, z};
}

}  // namespace

void TweenShakeData::Reset() {
  Mode = ShakeMode::Random;
  Position = {1, 1, 1};
  Rotation = {0, 0, 0};
  Scale = {0, 0, 0};
  Count = 5;
  // The wave starts and ends at 0 with the same slope, so repeated cycles join without a jump.
  Curve.SetKeys({{0, 0, 5, 5}, {0.25f, 1, 0, 0}, {0.5f, 0, -5, -5}, {0.75f, -1, 0, 0}, {1, 0, 5, 5}});
}

// `ShakeData` is declared before `own_`, so it is already set when `own_` copies the pointer; both
// then share one object.
TweenShake::TweenShake() : ShakeData(std::make_shared<TweenShakeData>()), own_(ShakeData) {}

Vector3 TweenShake::ValuePosition() const {
  return Space == SpaceMode::World ? Target().Position() : Target().LocalPosition();
}

void TweenShake::SetValuePosition(Vector3 value) {
  if (Space == SpaceMode::World) {
    Target().SetPosition(value);
  } else {
    Target().SetLocalPosition(value);
  }
}

Vector3 TweenShake::ValueRotation() const {
  return Space == SpaceMode::World ? Target().EulerAngles() : Target().LocalEulerAngles();
}

void TweenShake::SetValueRotation(Vector3 value) {
  if (Space == SpaceMode::World) {
    Target().SetEulerAngles(value);
  } else {
    Target().SetLocalEulerAngles(value);
  }
}

void TweenShake::PreSample() {
  TweenValueFloat::PreSample();
  capturedPosition_ = capturedRotation_ = capturedScale_ = false;
  // `StopSample` needs the space the pose was read in, even if `Space` changes during the run.
  capturedSpace_ = Space;
  if (EnablePosition()) {
    startPosition_ = ValuePosition();
    capturedPosition_ = true;
  }
  if (EnableRotation()) {
    startRotation_ = ValueRotation();
    capturedRotation_ = true;
  }
  if (EnableScale()) {
    startScale_ = ValueScale();
    capturedScale_ = true;
  }
  const TweenShakeData& data = Require(ShakeData.get());
  if (data.Mode == ShakeMode::Random) {
    // All three parts are drawn even when switched off, so the switches do not alter the random
    // sequence.
    offsetPosition_ = Draw(data.Position);
    offsetRotation_ = Draw(data.Rotation);
    offsetScale_ = Draw(data.Scale);
  } else if (data.Mode == ShakeMode::Definite) {
    offsetPosition_ = data.Position;
    offsetRotation_ = data.Rotation;
    offsetScale_ = data.Scale;
  }
}

void TweenShake::Sample(float factor) {
  const TweenShakeData& data = Require(ShakeData.get());
  // Count 0 makes one cycle infinitely long: the phase is the factor and the wave is read at 0.
  const float cycle = 1.f / float(data.Count);
  const float phase = std::fmod(factor, cycle);
  const float wave = data.Curve.Evaluate(std::isfinite(cycle) ? phase / cycle : 0.f);
  // With Count 5 a cycle is 0.2, so factor 0.25 lies a quarter into the second cycle; the default
  // wave is 1 there and the strength 0.75. At factor 1 the strength is 0, whatever the wave.
  const float strength = (1 - factor) * wave;
  if (EnablePosition()) SetValuePosition(startPosition_ + offsetPosition_ * strength);
  if (EnableRotation()) SetValueRotation(startRotation_ + offsetRotation_ * strength);
  if (EnableScale()) SetValueScale(startScale_ + offsetScale_ * strength);
}

void TweenShake::StopSample() {
  auto* target = static_cast<Transform*>(TargetObject());
  if (!target) return;
  const SpaceMode space = Space;
  // The setters go by `Space`, so the captured space is swapped in for the writes and the current
  // one put back afterwards.
  Space = capturedSpace_;
  if (capturedPosition_) SetValuePosition(startPosition_);
  if (capturedRotation_) SetValueRotation(startRotation_);
  if (capturedScale_) SetValueScale(startScale_);
  Space = space;
  // A second stop without a new `PreSample` then writes nothing.
  capturedPosition_ = capturedRotation_ = capturedScale_ = false;
}

void TweenShake::Reset() {
  TweenValueFloat::Reset();
  StoredValue = 0;
  ShakeData = own_;
  own_->Reset();
  capturedPosition_ = capturedRotation_ = capturedScale_ = false;
  SetAxis(true, false, false);
}

TweenShake& TweenShake::SetAxis(bool enablePosition, bool enableRotation, bool enableScale) {
  SetAxisXOn(enablePosition);
  SetAxisYOn(enableRotation);
  SetAxisZOn(enableScale);
  return *this;
}

// `own_` is untouched, so `Reset` can return to it. Later setter calls write into the given object
// and show in every shake that shares it.
TweenShake& TweenShake::SetShakeData(std::shared_ptr<TweenShakeData> data) {
  ShakeData = std::move(data);
  return *this;
}

TweenShake& TweenShake::SetShakeMode(ShakeMode mode) {
  Require(ShakeData.get()).Mode = mode;
  return *this;
}

TweenShake& TweenShake::SetShakeCount(int count) {
  Require(ShakeData.get()).Count = count;
  return *this;
}

TweenShake& TweenShake::SetShakeCurve(const AnimationCurve& curve) {
  Require(ShakeData.get()).Curve = curve;
  return *this;
}

// Even a zero amount switches the part on; the other two switches stay as they are, unlike with
// `SetAxis`.
TweenShake& TweenShake::SetShakePosition(Vector3 amount) {
  Require(ShakeData.get()).Position = amount;
  SetAxisXOn(true);
  return *this;
}

TweenShake& TweenShake::SetShakeRotation(Vector3 amount) {
  Require(ShakeData.get()).Rotation = amount;
  SetAxisYOn(true);
  return *this;
}

TweenShake& TweenShake::SetShakeScale(Vector3 amount) {
  Require(ShakeData.get()).Scale = amount;
  SetAxisZOn(true);
  return *this;
}

void Describe(TypeBuilder<TweenShakeData>& type) {
  type.Name("TweenShakeData", "Zyn.Movrakit")
      .Module("Zyn")
      .Field("Mode", &TweenShakeData::Mode)
      .Field("Position", &TweenShakeData::Position)
      .Field("Rotation", &TweenShakeData::Rotation)
      .Field("Scale", &TweenShakeData::Scale)
      .Field("Count", &TweenShakeData::Count)
      .Field("Curve", &TweenShakeData::Curve);
}

void Describe(TypeBuilder<TweenShake>& type) {
  DescribeTweener<TweenValueFloat>(type, "TweenShake");
  type.Field("ShakeData", &TweenShake::ShakeData);
}

}  // namespace Zyn::Movrakit
