/*
 * Edits the events of a named clip, or the speed and time of the default clip's state, and finds
 * the clip that weighs most. Events are stored on the clip, speed and time on the component's
 * state. The edits reach their state through StateOf, which raises an error for an unknown name,
 * while GetPlayingClip walks all the states and needs no name.
 */
#include "extensions/animation_extension.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/errors.h"

namespace Zyn::Extension::AnimationExtension {
namespace {

AnimationState& StateOf(Animation& animation, std::string_view name) { return Require(animation.State(name)); }

// The default clip must be set, as its name is the key of the lookup.
AnimationState& DefaultState(Animation& animation) { return StateOf(animation, animation.clip->name); }

}  // namespace

Animation& AddEvent(Animation& animation, std::string_view clipName, std::string_view methodName, float time) {
  AnimationEvent event;
  event.functionName = std::string(methodName);
  event.time = time;
  StateOf(animation, clipName).clip->AddEvent(std::move(event));
  return animation;
}

Animation& RemoveEvent(Animation& animation, std::string_view clipName, std::string_view methodName) {
  AnimationClip& clip = *StateOf(animation, clipName).clip;
  std::vector<AnimationEvent> events = clip.events;
  const auto found = std::find_if(events.begin(), events.end(),
                                  [&](const AnimationEvent& event) { return event.functionName == methodName; });
  // One event goes per call; a method called by two events needs two calls to be rid of both.
  if (found != events.end()) events.erase(found);
  clip.events = std::move(events);
  return animation;
}

Animation& SetSpeed(Animation& animation, float speed) {
  DefaultState(animation).speed = speed;
  return animation;
}

Animation& SetTime(Animation& animation, float time) {
  DefaultState(animation).time = time;
  return animation;
}

AnimationClip* GetPlayingClip(Animation& animation) {
  AnimationClip* playing = nullptr;
  float best = 0;
  for (const AnimationState& state : animation.States()) {
    // The strict comparison keeps the earlier of equals: weights 0.3, 0.7, 0.7 give the second
    // state's clip.
    if (state.enabled && state.weight > best) {
      best = state.weight;
      playing = state.clip.Get();
    }
  }
  return playing;
}

}  // namespace Zyn::Extension::AnimationExtension
