#pragma once

// Shortcuts on the clip-list animation component: clip events, the default clip's speed and time, and the clip that
// plays most strongly. A clip name that has no state is an error of the call (NullReferenceError). Main thread only.

#include <string_view>

#include "engine/animation/animation.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::AnimationExtension {

/// Adds an event calling `methodName` at `time` seconds to the clip of the state `clipName`; returns the component.
Animation& AddEvent(Animation& animation, std::string_view clipName, std::string_view methodName, float time);
/// Removes the first event calling `methodName` from that clip (the clip's events are assigned anew even when none
/// matched); returns the component.
Animation& RemoveEvent(Animation& animation, std::string_view clipName, std::string_view methodName);
/// The speed or time (seconds) of the default clip's state; returns the component.
Animation& SetSpeed(Animation& animation, float speed);
Animation& SetTime(Animation& animation, float time);
/// The clip of the enabled state with the greatest weight (the first of equals); null when no enabled state weighs
/// more than 0.
AnimationClip* GetPlayingClip(Animation& animation);

}  // namespace Zyn::Extension::AnimationExtension
