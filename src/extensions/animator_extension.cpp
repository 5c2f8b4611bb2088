/*
 * Answers questions about an animator by name and resets its parameters. The Check functions walk
 * the parameters, clips or layers until one matches. The layer functions turn the name into an
 * index and pass it straight on, so the result for an unknown name is the animator's own answer to
 * that index. Names are resolved anew at each call, and nothing is kept between calls.
 */
#include "extensions/animator_extension.h"

#include <vector>

namespace Zyn::Extension::AnimatorExtension {

bool CheckParameterExist(const Animator& animator, std::string_view parameterName) {
  for (const AnimatorControllerParameter& parameter : animator.Parameters()) {
    if (parameter.name == parameterName) return true;
  }
  return false;
}

// Name and kind must match on the same parameter: a Bool called "run" does not answer for a
// Trigger called "run".
bool CheckParameterExist(const Animator& animator, std::string_view parameterName,
                         AnimatorControllerParameterType type) {
  for (const AnimatorControllerParameter& parameter : animator.Parameters()) {
    if (parameter.name == parameterName && parameter.type == type) return true;
  }
  return false;
}

// Looks through the controller's clips, whether or not one is playing at the moment.
bool CheckClipExist(const Animator& animator, std::string_view clipName) {
  const AnimatorController* controller = animator.RuntimeAnimatorController().Get();
  if (!controller) return false;
  for (const Ref<AnimationClip>& clip : controller->AnimationClips()) {
    if (clip->name == clipName) return true;
  }
  return false;
}

bool CheckLayerExist(const Animator& animator, std::string_view layerName) {
  for (int layer = 0; layer < animator.LayerCount(); ++layer) {
    if (animator.GetLayerName(layer) == layerName) return true;
  }
  return false;
}

float GetLayerWeight(const Animator& animator, std::string_view layerName) {
  return animator.GetLayerWeight(animator.GetLayerIndex(layerName));
}

// Two lookups in one: the name gives the index, the index takes the weight. Code that sets the
// same layer every frame can keep the index and call the animator directly.
Animator& SetLayerWeight(Animator& animator, std::string_view layerName, float weight) {
  animator.SetLayerWeight(animator.GetLayerIndex(layerName), weight);
  return animator;
}

AnimatorStateInfo GetCurrentAnimatorStateInfo(const Animator& animator, std::string_view layerName) {
  return animator.GetCurrentAnimatorStateInfo(animator.GetLayerIndex(layerName));
}

// Only parameters are reset; this function sets no layer weight and changes no state itself.
Animator& ResetParameters(Animator& animator) {
  // A copy, so that the walk does not depend on what the setters do to the list.
  const std::vector<AnimatorControllerParameter> parameters = animator.Parameters();
  for (const AnimatorControllerParameter& parameter : parameters) {
    // Each kind has its own default field and setter. A trigger has no default to restore, so it
    // is cleared instead.
    switch (parameter.type) {
      case AnimatorControllerParameterType::Float: animator.SetFloat(parameter.name, parameter.defaultFloat); break;
      case AnimatorControllerParameterType::Int: animator.SetInteger(parameter.name, parameter.defaultInt); break;
      case AnimatorControllerParameterType::Bool: animator.SetBool(parameter.name, parameter.defaultBool); break;
      case AnimatorControllerParameterType::Trigger: animator.ResetTrigger(parameter.name); break;
    }
  }
  return animator;
}

}  // namespace Zyn::Extension::AnimatorExtension
