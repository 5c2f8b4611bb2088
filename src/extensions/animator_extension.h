#pragma once

// Looking up an animator's parameters, layers and clips by name (exact, case-sensitive). Main thread only.
//
// The weight and state lookups turn the name into an index with the animator's own lookup and do not check it: an
// unknown layer reads as weight 0 and empty state information and is not written.

#include <string_view>

#include "engine/animation/animator.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::AnimatorExtension {

bool CheckParameterExist(const Animator& animator, std::string_view parameterName);
/// A parameter of that name and that kind.
bool CheckParameterExist(const Animator& animator, std::string_view parameterName,
                         AnimatorControllerParameterType type);
/// Whether the controller has a clip of that name; false without a controller.
bool CheckClipExist(const Animator& animator, std::string_view clipName);
bool CheckLayerExist(const Animator& animator, std::string_view layerName);
float GetLayerWeight(const Animator& animator, std::string_view layerName);
/// Returns the animator.
Animator& SetLayerWeight(Animator& animator, std::string_view layerName, float weight);
AnimatorStateInfo GetCurrentAnimatorStateInfo(const Animator& animator, std::string_view layerName);
/// Every parameter back to its default; triggers are cleared. Returns the animator.
Animator& ResetParameters(Animator& animator);

}  // namespace Zyn::Extension::AnimatorExtension
