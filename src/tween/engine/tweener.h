#pragma once

// A tweener: one animated property inside an animation. It owns a window on the animation's time line (`Delay`,
// `Duration`, in seconds), an ease (a registered ease id, or its own `Curve` when `Ease` is negative) and two hold
// flags. Given the animation's progress it computes an eased factor (`GetFactor`) and applies it (`Sample`).
//
// Life: made by the pool and reset (`Movra::Create`), or loaded with its player from content; added to one animation;
// `PreSample` once at the start of each run, then `GetFactor` and, when valid, `Sample` every sampled frame, and
// `StopSample` when the animation is handed back. A tweener belongs to at most one animation at a time; the animation
// owns it (or the pool does, between uses).
//
// The animated object, if any, is held type-erased by a checked handle (`TargetObject`): once it is destroyed, the
// tweener's next access raises NullReferenceError, which the animation reports and answers by its removal. Concrete
// tweeners see it typed through `Fluent` (see "tween/engine/fluent.h"). Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "core/maths/curve.h"
#include "core/object.h"
#include "core/type_builder.h"
#include "tween/engine/pool.h"
#include "tween/engine/tween_enums.h"

namespace Zyn::Movrakit {

/// A mark on a concrete tweener class for authoring tools (`Mark(TweenerAttribute{...})` in its description): its
/// name in menus, its group and an optional icon. The running game never reads it.
struct TweenerAttribute {
  std::string DisplayName;
  std::string Group;
  std::optional<std::string> IconName;
};

class Tweener : public Object, public Pooled, public std::enable_shared_from_this<Tweener> {
  // What every sample reads comes first, so that it shares as few cache lines as can be.
  TweenAnimation* animation_ = nullptr;
  const EaseFunction* easeCache_ = nullptr;

 public:
  Tweener() = default;
  ~Tweener() override = default;
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;

  // Authored fields; the ones that every sample reads first.
  float Duration = 0;
  float Delay = 0;
  /// The ease's strength (0..1 through `SetStrength`).
  float Strength = 0;
  /// An ease id of `EaseType`; negative: use `Curve`.
  int Ease = 0;
  bool Active = false;
  /// Keep writing the start value while the animation is before the window; the end value after it.
  bool HoldStart = false;
  bool HoldEnd = false;
  /// Set when the tweener got its one final sample on leaving its window in the direction of play; cleared by
  /// `PreSample` and by the animation at the end of every pass.
  bool IsCurrentLoopFinished = false;
  /// The last factor computed by `GetFactor` (also when not valid: 0 before the window, 1 after it).
  float Factor = 0;
  AnimationCurve Curve;
  SpaceMode Space = SpaceMode::World;
  bool FoldOut = true;
  Movrakit::DurationMode DurationMode = Movrakit::DurationMode::DurationDelay;

  /// A straight ramp from (0, 0) to (1, 1): the default curve.
  static const std::vector<Keyframe>& DefaultKeyFrames();

  bool IsPrepared() const { return isPrepared_; }
  void SetPrepared(bool prepared) { isPrepared_ = prepared; }
  /// The owning animation, or null.
  TweenAnimation* Animation() const { return animation_; }
  /// The owning animation; InvalidOperationError when there is none.
  TweenAnimation& RequireAnimation() const;
  /// Whether the owning animation holds exactly this one tweener; false without an animation.
  bool SingleMode() const;
  float TotalDuration() const { return Delay + Duration; }
  float DurationFrom() const { return Delay; }
  void SetDurationFrom(float value);
  float DurationTo() const { return Delay + Duration; }
  /// Moves the window's end to `value`; at or before `Delay`, the window becomes empty there.
  void SetDurationTo(float value);
  float DurationFromNormalized() const;
  void SetDurationFromNormalized(float value);
  float DurationToNormalized() const;
  void SetDurationToNormalized(float value);
  /// The registry entry for `Ease`, cached; KeyNotFoundError for an unknown id.
  const EaseFunction& CacheEaseFunction();
  bool IsCustomCurve() const { return Ease < 0; }

  /// The animated object, when the class has one and it is alive.
  Object* TargetObject() const { return target_.Get(); }
  const Ref<Object>& TargetHandle() const { return target_; }
  /// Stores the target when the class supports one; an object of a class the tweener cannot animate raises
  /// InvalidCastError. Null clears it.
  void SetTargetObject(Object* target);
  // The tweener's own setters; each returns the tweener. `Fluent` offers them returning the concrete class.
  Tweener& SetActive(bool active);
  /// Duration and delay are stored as given; for the one tweener of its animation, the animation's Duration becomes
  /// Delay + Duration.
  Tweener& SetDuration(float duration);
  Tweener& SetDelay(float delay);
  Tweener& SetHoldStart(bool holdStart);
  Tweener& SetHoldEnd(bool holdEnd);
  /// The ease by id, with the ease's default strength; KeyNotFoundError (and no change) for an unknown id.
  Tweener& SetEase(int easeType);
  /// Clamped to 0..1.
  Tweener& SetStrength(float strength);
  /// Ease -1 and a copy of the curve's keys.
  Tweener& SetCurve(const AnimationCurve& curve);
  /// Stored only when the tweener supports a space.
  Tweener& SetSpace(SpaceMode space);
  /// Plays the tweener's animation, first making one from the pool when it has none.
  Tweener& Play(bool forward = true);
  Tweener& PlayForward() { return Play(true); }
  Tweener& PlayBackward() { return Play(false); }
  /// The animation's operation; nothing without an animation.
  Tweener& Pause();
  Tweener& Resume();
  Tweener& Stop();

  /// The class of the animated object, or null for tweeners without one.
  virtual const Type* TargetType() const { return nullptr; }

  // Capabilities, for the setters and for authoring tools.
  virtual bool SupportTarget() const { return true; }
  virtual bool SupportFromTo() const { return true; }
  virtual bool SupportSpace() const { return false; }
  virtual bool SupportSpeedBased() const { return false; }
  virtual bool SupportSetCurrentValue() const { return true; }
  virtual bool SupportGizmos() const { return false; }
  virtual bool SupportIndependentAxis() const { return false; }
  virtual int AxisCount() const { return 1; }

  /// Prepares a run: clears the end-of-window mark, marks the tweener prepared and caches the ease.
  virtual void PreSample();
  /// Restores what sampling changed; nothing here.
  virtual void StopSample() {}
  /// The run time of a speed-based single tweener; `Duration` here.
  virtual float GetSpeedBasedDuration() { return Duration; }
  /// Maps the animation's progress (0..1) into this tweener's window and eases it. `valid` is false when the tweener
  /// is not to be sampled now. Needs an owning animation and a prior `PreSample`.
  virtual float GetFactor(float normalizedDuration, bool& valid);
  /// Writes the value at the eased factor.
  virtual void Sample(float factor) = 0;
  virtual void SetDirty() {}
  virtual void RecordObject() {}
  virtual void RestoreObject() {}
  virtual void OnAdded() {}
  virtual void OnRemoved() {}
  /// Restores the defaults: active, a window of 1 s from 0, no holds, linear, strength 1, the default curve, world
  /// space, no target. Calls `ResetCallback` first.
  virtual void Reset();
  virtual void ResetCallback() {}
  virtual void ReverseFromTo() {}
  virtual void OnDrawGizmos() {}

  REFLECT(Tweener);

 protected:
  /// The target as the class it was checked to be; NullReferenceError when it is gone or was never set.
  template <class T>
  T& TargetAs() const {
    return static_cast<T&>(Require(target_.Get()));
  }
  /// Whether an object is of the class this tweener animates.
  virtual bool AcceptsTarget(const Object&) const { return true; }

 private:
  friend class TweenAnimation;
  Ref<Object> target_;
  bool isPrepared_ = false;
};

}  // namespace Zyn::Movrakit
