#pragma once

// Tweeners over animators (a parameter, a layer weight, the position of a named state) and clip animations (the
// sampled time of a named clip). Empty parameter names and missing clips read 0 (false) and write nothing; the state
// tweeners do nothing while the animator is not active and enabled.

#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "tween/engine/fluent.h"
#include "tween/engine/value_kinds.h"

namespace Zyn::Movrakit {

/// An animator parameter of one type, named by `Parameter`.
template <class Self, class Kind, auto Get, auto Set>
class AnimatorParameterTweener : public Fluent<Self, Kind, Engine::Animator> {
 public:
  using ValueType = typename Kind::ValueType;
  std::string Parameter;
  ValueType Value() const override {
    return Parameter.empty() ? ValueType{} : static_cast<ValueType>(std::invoke(Get, this->Target(), Parameter));
  }
  void SetValue(const ValueType& value) override {
    if (!Parameter.empty()) std::invoke(Set, this->Target(), Parameter, value);
  }
  Self& SetParameter(std::string name) { return Parameter = std::move(name), this->self(); }
  void Reset() override {
    Kind::Reset();
    Parameter.clear();
  }
};

class TweenAnimatorParameterBool final
    : public AnimatorParameterTweener<TweenAnimatorParameterBool, TweenValueBoolean, &Engine::Animator::GetBool,
                                      &Engine::Animator::SetBool> {
  REFLECT(TweenAnimatorParameterBool);
};
class TweenAnimatorParameterFloat final
    : public AnimatorParameterTweener<TweenAnimatorParameterFloat, TweenValueFloat, &Engine::Animator::GetFloat,
                                      &Engine::Animator::SetFloat> {
  REFLECT(TweenAnimatorParameterFloat);
};
class TweenAnimatorParameterInteger final
    : public AnimatorParameterTweener<TweenAnimatorParameterInteger, TweenValueInteger, &Engine::Animator::GetInteger,
                                      &Engine::Animator::SetInteger> {
  REFLECT(TweenAnimatorParameterInteger);
};

/// Sets the trigger when the value turns true and resets it when it turns false; a forward run from false to true
/// fires it once, half-way. Reads give the last value written since Reset (false after it).
class TweenAnimatorParameterTrigger final
    : public Fluent<TweenAnimatorParameterTrigger, TweenValueBoolean, Engine::Animator> {
 public:
  std::string Parameter;
  bool TriggerState = false;
  bool Value() const override { return TriggerState; }
  void SetValue(const bool& value) override;
  TweenAnimatorParameterTrigger& SetParameter(std::string name) { return Parameter = std::move(name), *this; }
  void Reset() override;
  REFLECT(TweenAnimatorParameterTrigger);
};

class TweenAnimatorLayerWeight final : public Fluent<TweenAnimatorLayerWeight, TweenValueFloat, Engine::Animator> {
 public:
  int Layer = 0;
  float Value() const override { return Target().GetLayerWeight(Layer); }
  void SetValue(const float& value) override { Target().SetLayerWeight(Layer, value); }
  TweenAnimatorLayerWeight& SetLayerIndex(int index) { return Layer = index, *this; }
  void Reset() override;
  REFLECT(TweenAnimatorLayerWeight);
};

/// The state named `State` on layer `Layer`, reached by a cross-fade of `Fade` (a share of the state's length).
template <class Self>
class AnimatorStateTweener : public Fluent<Self, TweenValueFloat, Engine::Animator> {
 public:
  int Layer = 0;
  std::string State;
  float Fade = 0;
  Self& SetLayerIndex(int index) { return Layer = index, this->self(); }
  Self& SetState(std::string name) { return State = std::move(name), this->self(); }
  /// Clamped to 0..1.
  Self& SetFadeTime(float fade) { return Fade = fade < 0 ? 0.f : fade > 1 ? 1.f : fade, this->self(); }
  void Reset() override {
    TweenValueFloat::Reset();
    Layer = 0;
    State.clear();
    Fade = 0;
  }

 protected:
  bool Live() const { return this->Target().IsActiveAndEnabled(); }
  /// The current state of the layer when it is the named one.
  bool Current(Engine::AnimatorStateInfo& info) const {
    info = this->Target().GetCurrentAnimatorStateInfo(Layer);
    return info.IsName(State);
  }
  void Seek(float normalizedTime) { this->Target().CrossFade(State, Fade, Layer, normalizedTime); }
};

/// The state's normalised time.
class TweenAnimatorNormalizedTime final : public AnimatorStateTweener<TweenAnimatorNormalizedTime> {
 public:
  float Value() const override;
  void SetValue(const float& value) override;
  REFLECT(TweenAnimatorNormalizedTime);
};

/// The state's time in seconds: normalised time × length. While the state is not yet current (its length unknown,
/// so 0) a write starts it at normalised time 0.
class TweenAnimatorTime final : public AnimatorStateTweener<TweenAnimatorTime> {
 public:
  /// The current state's length when it is the named one, else 0.
  float CurrentStateDuration() const;
  float Value() const override;
  void SetValue(const float& value) override;
  REFLECT(TweenAnimatorTime);
};

/// A clip of a clip animation, named by `Clip`; a write samples the clip onto the object without moving the state.
template <class Self>
class AnimationClipTweener : public Fluent<Self, TweenValueFloat, Engine::Animation> {
 public:
  std::string Clip;
  Self& SetClip(std::string name) { return Clip = std::move(name), this->self(); }
  void Reset() override {
    TweenValueFloat::Reset();
    Clip.clear();
  }

 protected:
  Engine::AnimationState* Find() const { return this->Target().State(Clip); }
  void SampleAt(const Engine::AnimationState& state, float seconds) const;
};

/// Seconds into the clip.
class TweenAnimationTime final : public AnimationClipTweener<TweenAnimationTime> {
 public:
  float Value() const override;
  void SetValue(const float& value) override;
  REFLECT(TweenAnimationTime);
};

/// A share of the clip's length.
class TweenAnimationNormalizedTime final : public AnimationClipTweener<TweenAnimationNormalizedTime> {
 public:
  float Value() const override;
  void SetValue(const float& value) override;
  REFLECT(TweenAnimationNormalizedTime);
};

}  // namespace Zyn::Movrakit
