#pragma once

// The one mixin that gives a concrete tweener its chained setters typed as itself, and its typed target:
//
//   class TweenPosition final : public Fluent<TweenPosition, TweenValueVector3, Transform> { ... };
//   Movra::Position(transform, to, 1).SetEase(EaseType::OutQuad).SetDelay(0.2f).SetOnStop(done);
//
// `Self` is the concrete class, `Base` its kind (or an abstract base such as the path base), `TTarget` the class of the
// animated object (void for tweeners without one). The setters that act on the owning animation need the tweener to
// belong to one (InvalidOperationError otherwise); `Play` makes one when there is none.

#include <type_traits>

#include "core/maths/curve.h"
#include "tween/engine/tween_animation.h"
#include "tween/engine/tweener_of.h"

namespace Zyn::Movrakit {

template <class Self, class Base, class TTarget = void>
class Fluent : public Base {
 public:
  using Base::Base;

  // The target.
  const Type* TargetType() const override {
    if constexpr (std::is_void_v<TTarget>) {
      return nullptr;
    } else {
      return &Type::Of<TTarget>();
    }
  }
  /// Stored only when the class supports a target.
  template <class T = TTarget>
    requires(!std::is_void_v<T>)
  Self& SetTarget(T* target) {
    this->SetTargetObject(target);
    return self();
  }
  template <class T = TTarget>
    requires(!std::is_void_v<T>)
  Self& SetTarget(T& target) {
    return SetTarget(&target);
  }
  /// The animated object; NullReferenceError when it is gone or was never set.
  template <class T = TTarget>
    requires(!std::is_void_v<T>)
  T& Target() const {
    return this->template TargetAs<T>();
  }

  // The tweener's own fields (see Tweener).
  Self& SetActive(bool active) { return Chain(Tweener::SetActive(active)); }
  Self& SetDuration(float duration) { return Chain(Tweener::SetDuration(duration)); }
  Self& SetDelay(float delay) { return Chain(Tweener::SetDelay(delay)); }
  Self& SetHoldStart(bool holdStart) { return Chain(Tweener::SetHoldStart(holdStart)); }
  Self& SetHoldEnd(bool holdEnd) { return Chain(Tweener::SetHoldEnd(holdEnd)); }
  Self& SetEase(int easeType) { return Chain(Tweener::SetEase(easeType)); }
  Self& SetStrength(float strength) { return Chain(Tweener::SetStrength(strength)); }
  Self& SetCurve(const AnimationCurve& curve) { return Chain(Tweener::SetCurve(curve)); }
  Self& SetSpace(SpaceMode space) { return Chain(Tweener::SetSpace(space)); }

  // The owning animation's fields, through its clamping setters.
  Self& SetIdentifier(std::optional<std::string> identifier) {
    return On().SetIdentifier(std::move(identifier)), self();
  }
  Self& SetDataDuration(float seconds) { return On().SetDuration(seconds), self(); }
  Self& SetDataDelay(float seconds) { return On().SetDelay(seconds), self(); }
  Self& SetBackward(bool backward) { return On().Backward = backward, self(); }
  Self& SetPlayMode(PlayMode playMode) { return On().SetPlayMode(playMode), self(); }
  Self& SetPlayCount(int playCount) { return On().SetPlayCount(playCount), self(); }
  Self& SetPlayOnce() { return On().SetPlayOnce(), self(); }
  Self& SetLoopCount(int playCount) { return On().SetLoopCount(playCount), self(); }
  Self& SetLoopUnlimited() { return On().SetLoopUnlimited(), self(); }
  Self& SetPingPongCount(int playCount) { return On().SetPingPongCount(playCount), self(); }
  Self& SetPingPongUnlimited() { return On().SetPingPongUnlimited(), self(); }
  Self& SetAutoPlay(AutoPlayMode autoPlay) { return On().SetAutoPlay(autoPlay), self(); }
  Self& SetUpdateMode(UpdateMode updateMode) { return On().SetUpdateMode(updateMode), self(); }
  Self& SetInterval(float interval) { return On().SetInterval(interval), self(); }
  Self& SetInterval(float interval, float interval2) { return On().SetInterval(interval, interval2), self(); }
  Self& SetTimeMode(TimeMode timeMode) { return On().SetTimeMode(timeMode), self(); }
  Self& SetSelfScale(float selfScale) { return On().SetSelfScale(selfScale), self(); }
  Self& SetAutoKill(bool autoKill) { return On().SetAutoKill(autoKill), self(); }
  Self& SetPreSample(PreSampleMode preSampleMode) { return On().SetPreSample(preSampleMode), self(); }
  Self& SetSpeedBased(bool speedBased = true) { return On().SetSpeedBased(speedBased), self(); }

  // The owning animation's events.
  Self& SetOnPlay(Action callback) { return On().SetOnPlay(std::move(callback)), self(); }
  Self& SetOnUpdate(Action callback) { return On().SetOnUpdate(std::move(callback)), self(); }
  Self& SetOnLoopStart(Action callback) { return On().SetOnLoopStart(std::move(callback)), self(); }
  Self& SetOnLoopEnd(Action callback) { return On().SetOnLoopEnd(std::move(callback)), self(); }
  Self& SetOnPause(Action callback) { return On().SetOnPause(std::move(callback)), self(); }
  Self& SetOnResume(Action callback) { return On().SetOnResume(std::move(callback)), self(); }
  /// Fires when the animation completes or is stopped.
  Self& SetOnStop(Action callback) { return On().SetOnStop(std::move(callback)), self(); }
  Self& SetOnComplete(Action callback) { return On().SetOnComplete(std::move(callback)), self(); }

  // Sequences on the owning animation.
  Self& AddTweener(Tweener& other) { return On().AddTweener(other), self(); }
  Self& RemoveTweener(Tweener& other) { return On().RemoveTweener(other), self(); }
  Self& Append(Tweener& other) { return On().Append(other), self(); }
  Self& AppendInterval(float interval) { return On().AppendInterval(interval), self(); }
  Self& Join(Tweener& other) { return On().Join(other), self(); }
  Self& Insert(float delay, Tweener& other) { return On().Insert(delay, other), self(); }

  // Control.
  Self& Play(bool forward = true) { return Chain(Tweener::Play(forward)); }
  Self& PlayForward() { return Play(true); }
  Self& PlayBackward() { return Play(false); }
  Self& Pause() { return Chain(Tweener::Pause()); }
  Self& Resume() { return Chain(Tweener::Resume()); }
  Self& Stop() { return Chain(Tweener::Stop()); }

  // The typed layer, for kinds with a value type.
  template <class B = Base, class V = typename B::ValueType>
  Self& SetFrom(const std::type_identity_t<V>& from) {
    this->From = from;
    return self();
  }
  template <class B = Base, class V = typename B::ValueType>
  Self& SetTo(const std::type_identity_t<V>& to) {
    this->To = to;
    return self();
  }
  /// Read at every sample in place of From; counts from the next run.
  template <class B = Base, class V = typename B::ValueType>
  Self& SetFromGetter(std::type_identity_t<Func<V>> getter) {
    this->FromGetter = std::move(getter);
    return self();
  }
  template <class B = Base, class V = typename B::ValueType>
  Self& SetToGetter(std::type_identity_t<Func<V>> getter) {
    this->ToGetter = std::move(getter);
    return self();
  }
  template <class B = Base, class V = typename B::ValueType>
  Self& SetValueGetter(std::type_identity_t<Func<V>> getter) {
    this->ValueGetter = std::move(getter);
    return self();
  }
  /// Receives every sample in place of the bound property; counts from the next run.
  template <class B = Base, class V = typename B::ValueType>
  Self& SetValueSetter(std::type_identity_t<ActionOf<V>> setter) {
    this->ValueSetter = std::move(setter);
    return self();
  }
  /// Adds a listener told every sampled value.
  template <class B = Base, class V = typename B::ValueType>
  Self& SetOnUpdate(std::type_identity_t<ActionOf<V>> listener) {
    this->OnUpdate.push_back(std::move(listener));
    return self();
  }
  /// From = the bound property's current value, read now (never through the value getter).
  template <class B = Base, class = typename B::ValueType>
  Self& SetCurrent2From() {
    this->From = this->Value();
    return self();
  }
  template <class B = Base, class = typename B::ValueType>
  Self& SetFrom2Current() {
    this->SetValue(this->From);
    return self();
  }
  template <class B = Base, class = typename B::ValueType>
  Self& SetCurrent2To() {
    this->To = this->Value();
    return self();
  }
  template <class B = Base, class = typename B::ValueType>
  Self& SetTo2Current() {
    this->SetValue(this->To);
    return self();
  }
  template <class B = Base, class = typename B::ValueType>
  Self& SetAxisX(bool on) {
    this->SetAxisXOn(on);
    return self();
  }
  template <class B = Base, class = typename B::ValueType>
  Self& SetAxisY(bool on) {
    this->SetAxisYOn(on);
    return self();
  }
  template <class B = Base, class = typename B::ValueType>
  Self& SetAxisZ(bool on) {
    this->SetAxisZOn(on);
    return self();
  }
  template <class B = Base, class = typename B::ValueType>
  Self& SetAxisW(bool on) {
    this->SetAxisWOn(on);
    return self();
  }
  /// Every axis on or off, X to W.
  template <class B = Base, class = typename B::ValueType>
  Self& SetAxis(bool on) {
    this->SetAxisXOn(on);
    this->SetAxisYOn(on);
    this->SetAxisZOn(on);
    this->SetAxisWOn(on);
    return self();
  }
  /// The mask on, with exactly these axes.
  template <class B = Base, class = typename B::ValueType>
  Self& SetAxis(AxisConstraint axis) {
    this->EnableAxis = true;
    this->Axis = axis;
    return self();
  }

  /// The factor step between cached points of a path tweener; not clamped.
  template <class B = Base>
    requires requires(B& b) { b.Precision; }
  Self& SetPrecision(float precision) {
    this->Precision = precision;
    return self();
  }

 protected:
  Self& self() { return static_cast<Self&>(*this); }
  Self& Chain(Tweener&) { return self(); }
  TweenAnimation& On() const { return this->RequireAnimation(); }
  bool AcceptsTarget(const Object& object) const override {
    if constexpr (std::is_void_v<TTarget> || std::is_same_v<TTarget, Object>) {
      return true;
    } else {
      return dynamic_cast<const TTarget*>(&object) != nullptr;
    }
  }
};

/// A tweener bound to a getter and a setter of its target: most concrete tweeners are one line of this.
///
///   class TweenScale final : public Bound<TweenScale, TweenValueVector3, Transform, &Transform::LocalScale,
///                                         &Transform::SetLocalScale> { REFLECT(TweenScale); };
template <class Self, class Kind, class TTarget, auto Getter, auto Setter>
class Bound : public Fluent<Self, Kind, TTarget> {
 public:
  using ValueType = typename Kind::ValueType;
  ValueType Value() const override { return std::invoke(Getter, this->Target()); }
  void SetValue(const ValueType& value) override { std::invoke(Setter, this->Target(), value); }
};

/// Describes a concrete tweener: its name in the package's namespace and its kind as base.
template <class Kind, class T>
void DescribeTweener(TypeBuilder<T>& type, const char* name) {
  type.Name(name, "Zyn.Movrakit").Module("Zyn").template Base<Kind>();
}

}  // namespace Zyn::Movrakit
