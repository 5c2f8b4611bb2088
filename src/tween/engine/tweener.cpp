/*
 * Implements the part shared by all tweeners: a time window inside an animation, the easing within
 * it, the target and the fluent setters. The window starts at Delay and lasts Duration, both in
 * seconds on the animation's time line. PreSample prepares a loop, then GetFactor turns the
 * animation's normalized progress into an eased factor, or reports that there is nothing to
 * sample. Playback calls are passed on to the owning animation.
 */
#include "tween/engine/tweener.h"

#include <string>

#include "core/errors.h"
#include "tween/engine/ease_type.h"
#include "tween/engine/movra_create.h"
#include "tween/engine/tween_animation.h"

namespace Zyn::Movrakit {

// A straight ramp from 0 to 1, built on first use and shared by all callers.
const std::vector<Keyframe>& Tweener::DefaultKeyFrames() {
  static const std::vector<Keyframe> keys = {{0, 0, 1, 1}, {1, 1, 1, 1}};
  return keys;
}

TweenAnimation& Tweener::RequireAnimation() const {
  if (!animation_) throw InvalidOperationError("the tweener belongs to no animation");
  return *animation_;
}

bool Tweener::SingleMode() const { return animation_ && animation_->SingleMode(); }

// Moves the whole window, since Duration is kept: with Delay 1 and Duration 2, a start of 2 moves
// the end from 3 to 4.
void Tweener::SetDurationFrom(float value) { Delay = value > 0 ? value : 0; }

// Moves the end and keeps the start where possible. With Delay 1, an end of 3 gives Duration 2,
// while an end of 0.5 pulls the start back to 0.5 and leaves an empty window.
void Tweener::SetDurationTo(float value) {
  if (Delay < value) {
    Duration = value - Delay;
  } else {
    Delay = value > 0 ? value : 0;
    Duration = 0;
  }
}

// The normalized forms are fractions of the animation's Duration: they throw without an animation,
// and the getters need that Duration to be nonzero.
float Tweener::DurationFromNormalized() const { return Delay / RequireAnimation().Duration; }

void Tweener::SetDurationFromNormalized(float value) {
  const float delay = RequireAnimation().Duration * value;
  Delay = delay > 0 ? delay : 0;
}

float Tweener::DurationToNormalized() const { return (Delay + Duration) / RequireAnimation().Duration; }

void Tweener::SetDurationToNormalized(float value) { SetDurationTo(RequireAnimation().Duration * value); }

const EaseFunction& Tweener::CacheEaseFunction() {
  // Ease can be assigned directly as a field, so the cached function's type is compared rather
  // than relying on the setters to clear it.
  if (!easeCache_ || easeCache_->Type() != Ease) easeCache_ = &EaseType::Function(Ease);
  return *easeCache_;
}

void Tweener::SetTargetObject(Object* target) {
  if (!SupportTarget()) return;
  // Checked before target_ is assigned, so a rejected object leaves the old target in place. Null
  // passes and clears the target.
  if (target && !AcceptsTarget(*target)) {
    throw InvalidCastError("a " + target->ToString() + " is no target for this tweener");
  }
  target_ = Ref<Object>(target);
}

Tweener& Tweener::SetActive(bool active) {
  Active = active;
  return *this;
}

Tweener& Tweener::SetDuration(float duration) {
  Duration = duration;
  // A lone tweener defines its animation's length: Delay 0.5 and Duration 2 make it 2.5. With
  // several tweeners the animation's length is left alone.
  if (SingleMode()) animation_->Duration = Delay + Duration;
  return *this;
}

Tweener& Tweener::SetDelay(float delay) {
  Delay = delay;
  if (SingleMode()) animation_->Duration = Delay + Duration;
  return *this;
}

Tweener& Tweener::SetHoldStart(bool holdStart) {
  HoldStart = holdStart;
  return *this;
}

Tweener& Tweener::SetHoldEnd(bool holdEnd) {
  HoldEnd = holdEnd;
  return *this;
}

Tweener& Tweener::SetEase(int easeType) {
  const EaseFunction& function = EaseType::Function(easeType);
  Ease = easeType;
  // Replaces any earlier strength, so call SetStrength after SetEase.
  Strength = function.DefaultStrength();
  return *this;
}

Tweener& Tweener::SetStrength(float strength) {
  Strength = strength < 0 ? 0 : strength > 1 ? 1 : strength;
  return *this;
}

Tweener& Tweener::SetCurve(const AnimationCurve& curve) {
  Ease = EaseType::Custom;
  // The keys are copied into the tweener's own curve, and Ease must change too for the curve to be
  // the one chosen.
  Curve.SetKeys(curve.Keys());
  return *this;
}

Tweener& Tweener::SetSpace(SpaceMode space) {
  if (SupportSpace()) Space = space;
  return *this;
}

Tweener& Tweener::Play(bool forward) {
  // A tweener without an animation gets a new one here; AddTweener has to link the two, because
  // the next line uses animation_.
  if (!animation_) Movra::CreateTweenAnimation().AddTweener(*this);
  animation_->Play(forward);
  return *this;
}

Tweener& Tweener::Pause() {
  if (animation_) animation_->Pause();
  return *this;
}

Tweener& Tweener::Resume() {
  if (animation_) animation_->Resume();
  return *this;
}

Tweener& Tweener::Stop() {
  if (animation_) animation_->Stop();
  return *this;
}

// Needed before GetFactor, which reads easeCache_ without a check. Clearing IsCurrentLoopFinished
// lets the next loop deliver its closing sample again.
void Tweener::PreSample() {
  IsCurrentLoopFinished = false;
  isPrepared_ = true;
  CacheEaseFunction();
}

float Tweener::GetFactor(float normalizedDuration, bool& valid) {
  const TweenAnimation& animation = *animation_;
  // Seconds on the time line: progress 0.5 of a 4 second animation is 2, which with Delay 1 and
  // Duration 2 gives time 0.5.
  const float x = normalizedDuration * animation.Duration;
  float time;
  if (animation.CacheSingleMode) {
    // A single tweener runs over the whole time line: no window test and no holds.
    time = Duration > 0 ? (x - Delay) / Duration : (x >= Delay ? 1.f : 0.f);
  } else if (x < Delay) {
    // Playing backward, the last step may jump over the window's start. The first sample beyond it
    // is still given, at exactly 0, so the value does not stop short; later ones need HoldStart.
    if (!IsCurrentLoopFinished && !animation.Forward) {
      IsCurrentLoopFinished = true;
      time = 0;
    } else if (HoldStart) {
      time = 0;
    } else {
      Factor = 0;
      valid = false;
      return 0;
    }
  } else if (x > Delay + Duration) {
    // The same for forward play past the end: with a window of 1 to 3, the first x of 3.2 yields
    // time 1, and the next is invalid unless HoldEnd is set.
    if (!IsCurrentLoopFinished && animation.Forward) {
      IsCurrentLoopFinished = true;
      time = 1;
    } else if (HoldEnd) {
      time = 1;
    } else {
      Factor = 1;
      valid = false;
      return 1;
    }
  } else {
    // An empty window is passed in no time: it reads as its end from its start on.
    time = Duration > 0 ? (x - Delay) / Duration : 1.f;
  }
  // A negative Ease selects the curve. The result is not clamped, and in single mode time itself
  // can lie outside 0 to 1, for instance below 0 during the delay.
  const float factor = Ease < 0 ? Curve.Evaluate(time) : easeCache_->Ease(0, 1, time, Strength);
  Factor = factor;
  valid = true;
  return factor;
}

// Restores the settings for reuse; the link to the animation is not touched here.
void Tweener::Reset() {
  ResetCallback();
  Active = true;
  isPrepared_ = false;
  Duration = 1;
  Delay = 0;
  HoldStart = false;
  HoldEnd = false;
  Ease = EaseType::Linear;
  Strength = 1;
  // Assigned rather than rebuilt, so that a pooled tweener's reset reuses its curve's storage.
  static const AnimationCurve ramp(DefaultKeyFrames());
  Curve = ramp;
  Space = SpaceMode::World;
  target_ = nullptr;
}

void Describe(TypeBuilder<Tweener>& type) {
  // Target is a property rather than a field, so setting it through reflection also goes through
  // the type check in SetTargetObject.
  type.Name("Tweener", "Zyn.Movrakit")
      .Module("Zyn")
      .Field("Active", &Tweener::Active)
      .Field("Duration", &Tweener::Duration)
      .Field("Delay", &Tweener::Delay)
      .Field("HoldStart", &Tweener::HoldStart)
      .Field("HoldEnd", &Tweener::HoldEnd)
      .Field("Ease", &Tweener::Ease)
      .Field("Strength", &Tweener::Strength)
      .Field("Curve", &Tweener::Curve)
      .Field("Space", &Tweener::Space)
      .Field("FoldOut", &Tweener::FoldOut)
      .Field("DurationMode", &Tweener::DurationMode)
      .Property(
          "Target", [](const Tweener& tweener) { return tweener.TargetHandle(); },
          [](Tweener& tweener, const Ref<Object>& target) { tweener.SetTargetObject(target.Get()); });
}

}  // namespace Zyn::Movrakit
