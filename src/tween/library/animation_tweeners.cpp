/*
 * Drives animator and clip-animation values for tweens: Value reads the current value and SetValue
 * applies the next one to the component that Target returns. The animator state tweeners read the
 * layer's current state if it is the named one, and write by cross-fading to a normalised time.
 * The clip tweeners find an animation state by name and sample its clip onto the owner object. The
 * Describe functions at the end add the tweeners' own fields to what DescribeTweener sets up for
 * the value kind.
 */
#include "tween/library/animation_tweeners.h"

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace Zyn::Movrakit {

void TweenAnimatorParameterTrigger::SetValue(const bool& value) {
  // Only a change of value gets through, so a run that writes true on many frames sets the trigger
  // once. With an empty Parameter TriggerState also stays as it was.
  if (Parameter.empty() || value == TriggerState) return;
  TriggerState = value;
  if (value) {
    Target().SetTrigger(Parameter);
  } else {
    Target().ResetTrigger(Parameter);
  }
}

void TweenAnimatorParameterTrigger::Reset() {
  TweenValueBoolean::Reset();
  Parameter.clear();
  // A reused trigger tweener fires on its next false-to-true run like a new one.
  TriggerState = false;
}

void TweenAnimatorLayerWeight::Reset() {
  TweenValueFloat::Reset();
  Layer = 0;
}

float TweenAnimatorNormalizedTime::Value() const {
  Engine::AnimatorStateInfo info;
  // The order of the && matters: Current fills info, so normalizedTime is read only after the
  // layer's state has been fetched and matched against State.
  return Live() && Current(info) ? info.normalizedTime : 0.f;
}

void TweenAnimatorNormalizedTime::SetValue(const float& value) {
  if (Live()) Seek(value);
}

float TweenAnimatorTime::CurrentStateDuration() const {
  Engine::AnimatorStateInfo info;
  return Live() && Current(info) ? info.length : 0.f;
}

float TweenAnimatorTime::Value() const {
  Engine::AnimatorStateInfo info;
  return Live() && Current(info) ? info.normalizedTime * info.length : 0.f;
}

void TweenAnimatorTime::SetValue(const float& value) {
  if (!Live()) return;
  // In a state 2 seconds long, a value of 0.5 seeks to 0.25. The check on length also keeps a zero
  // length out of the division.
  const float length = CurrentStateDuration();
  Seek(length > 0 ? value / length : 0.f);
}

// Being a template defined in a source file, this can be instantiated implicitly only by the
// callers below it here.
template <class Self>
void AnimationClipTweener<Self>::SampleAt(const Engine::AnimationState& state, float seconds) const {
  if (const Engine::AnimationClip* clip = state.clip.Get()) clip->SampleAnimation(this->Target().Owner(), seconds);
}

float TweenAnimationTime::Value() const {
  const Engine::AnimationState* state = Find();
  return state ? state->time : 0.f;
}

void TweenAnimationTime::SetValue(const float& value) {
  if (const Engine::AnimationState* state = Find()) SampleAt(*state, value);
}

float TweenAnimationNormalizedTime::Value() const {
  const Engine::AnimationState* state = Find();
  return state ? state->NormalizedTime() : 0.f;
}

void TweenAnimationNormalizedTime::SetValue(const float& value) {
  // SampleAt takes seconds, so the share is scaled first: 0.25 of a 2 second clip samples at 0.5.
  if (const Engine::AnimationState* state = Find()) SampleAt(*state, state->Length() * value);
}

// The described name is the class name itself through #Class, so renaming a class renames its
// description too.
#define MOVRA_DESCRIBE_PARAMETER(Class, Kind)   \
  void Describe(TypeBuilder<Class>& type) {     \
    DescribeTweener<Kind>(type, #Class);        \
    type.Field("Parameter", &Class::Parameter); \
  }
MOVRA_DESCRIBE_PARAMETER(TweenAnimatorParameterBool, TweenValueBoolean)
MOVRA_DESCRIBE_PARAMETER(TweenAnimatorParameterFloat, TweenValueFloat)
MOVRA_DESCRIBE_PARAMETER(TweenAnimatorParameterInteger, TweenValueInteger)
MOVRA_DESCRIBE_PARAMETER(TweenAnimatorParameterTrigger, TweenValueBoolean)
#undef MOVRA_DESCRIBE_PARAMETER

void Describe(TypeBuilder<TweenAnimatorLayerWeight>& type) {
  DescribeTweener<TweenValueFloat>(type, "TweenAnimatorLayerWeight");
  type.Field("Layer", &TweenAnimatorLayerWeight::Layer);
}

#define MOVRA_DESCRIBE_STATE(Class)                                                               \
  void Describe(TypeBuilder<Class>& type) {                                                       \
    DescribeTweener<TweenValueFloat>(type, #Class);                                               \
    type.Field("Layer", &Class::Layer).Field("State", &Class::State).Field("Fade", &Class::Fade); \
  }
MOVRA_DESCRIBE_STATE(TweenAnimatorNormalizedTime)
MOVRA_DESCRIBE_STATE(TweenAnimatorTime)
#undef MOVRA_DESCRIBE_STATE

#define MOVRA_DESCRIBE_CLIP(Class)                  \
  void Describe(TypeBuilder<Class>& type) {         \
    DescribeTweener<TweenValueFloat>(type, #Class); \
    type.Field("Clip", &Class::Clip);               \
  }
MOVRA_DESCRIBE_CLIP(TweenAnimationTime)
MOVRA_DESCRIBE_CLIP(TweenAnimationNormalizedTime)
#undef MOVRA_DESCRIBE_CLIP

}  // namespace Zyn::Movrakit
