/*
 * Supplies the name hashing, state lookup and clip listing for controller data, and describes its
 * types to the reflection system. The lookups return pointers into the layer's own state list,
 * which Animator holds on to while it plays, so that list must not change under a running
 * animator. Hashes for state queries come from StringToHash alone, which lets Animator's state
 * information and the lookup by hash agree.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace Engine {

int StringToHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  // The cast to uint8_t gives the same hash whether char is signed or not, and unsigned
  // multiplication wraps without undefined behaviour. The result may be negative once returned as
  // an int.
  for (char c : name) hash = (hash ^ uint8_t(c)) * 16777619u;
  return static_cast<int>(hash);
}

int AnimatorControllerParameter::NameHash() const { return StringToHash(name); }
int AnimatorState::NameHash() const { return StringToHash(name); }

// Of several states with the same name, the first is found.
const AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) const {
  for (const AnimatorState& state : states)
    if (state.name == stateName) return &state;
  return nullptr;
}

// Accepts the hash of the bare name or of the name with its layer: state "Run" in layer "Base" is
// found by the hash of "Run" or of "Base.Run". InfoOf in the animator builds its full path the
// same way.
const AnimatorState* AnimatorControllerLayer::FindState(int nameHash) const {
  for (const AnimatorState& state : states)
    if (state.NameHash() == nameHash || StringToHash(name + "." + state.name) == nameHash) return &state;
  return nullptr;
}

std::vector<Ref<AnimationClip>> AnimatorController::AnimationClips() const {
  std::vector<Ref<AnimationClip>> clips;
  // States without a clip are passed over. Clips met in the order walk, run, walk give walk, run.
  for (const auto& layer : layers)
    for (const auto& state : layer.states)
      if (state.motion.Get() && std::find(clips.begin(), clips.end(), state.motion) == clips.end())
        clips.push_back(state.motion);
  return clips;
}

void Describe(TypeBuilder<AnimatorControllerParameter>& type) {
  using P = AnimatorControllerParameter;
  type.Name("AnimatorControllerParameter", "Engine")
      .Module("Engine")
      .Field("name", &P::name)
      .Field("type", &P::type)
      .Field("defaultFloat", &P::defaultFloat)
      .Field("defaultInt", &P::defaultInt)
      .Field("defaultBool", &P::defaultBool);
}

void Describe(TypeBuilder<AnimatorCondition>& type) {
  type.Name("AnimatorCondition", "Engine")
      .Module("Engine")
      .Field("mode", &AnimatorCondition::mode)
      .Field("parameter", &AnimatorCondition::parameter)
      .Field("threshold", &AnimatorCondition::threshold);
}

void Describe(TypeBuilder<AnimatorStateTransition>& type) {
  using T = AnimatorStateTransition;
  type.Name("AnimatorStateTransition", "Engine")
      .Module("Engine")
      .Field("destination", &T::destination)
      .Field("hasExitTime", &T::hasExitTime)
      .Field("exitTime", &T::exitTime)
      .Field("duration", &T::duration)
      .Field("hasFixedDuration", &T::hasFixedDuration)
      .Field("offset", &T::offset)
      .Field("conditions", &T::conditions);
}

void Describe(TypeBuilder<AnimatorState>& type) {
  type.Name("AnimatorState", "Engine")
      .Module("Engine")
      .Field("name", &AnimatorState::name)
      .Field("tag", &AnimatorState::tag)
      .Field("motion", &AnimatorState::motion)
      .Field("speed", &AnimatorState::speed)
      .Field("transitions", &AnimatorState::transitions);
}

void Describe(TypeBuilder<AnimatorControllerLayer>& type) {
  using L = AnimatorControllerLayer;
  type.Name("AnimatorControllerLayer", "Engine")
      .Module("Engine")
      .Field("name", &L::name)
      .Field("defaultWeight", &L::defaultWeight)
      .Field("blendingMode", &L::blendingMode)
      .Field("states", &L::states)
      .Field("defaultState", &L::defaultState)
      .Field("anyStateTransitions", &L::anyStateTransitions);
}

// CopyAsset goes through the reflected fields, so a member that is not registered here would keep
// its default in a copy.
void Describe(TypeBuilder<AnimatorController>& type) {
  type.Name("AnimatorController", "Engine")
      .Module("Engine")
      .Base<Asset>()
      .Field("parameters", &AnimatorController::parameters)
      .Field("layers", &AnimatorController::layers);
}

}  // namespace Engine
