/*
 * Plays named clips on one object. Each name has a state; Play and CrossFade decide which states
 * are enabled and at what weight, and the frame hook passes the frame time to Step. Step moves the
 * fades, advances the clocks, gathers the events just passed, samples, ends finished clips and
 * only then sends the events. Fades refer to states by name, not by pointer, since the state list
 * can change while they run.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "core/any.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Engine {

void Animation::EnsureStates() {
  if (statesMade_) return;
  // Set before the work because State, called below, comes back into this method and would
  // otherwise recurse without end.
  statesMade_ = true;
  for (const auto& each : clips)
    if (each.Get()) AddClip(each, each->name);
  // The default clip gets a state only if its name is still free; a listed clip of the same name
  // keeps its place and is what Play() plays.
  if (clip.Get() && !State(clip->name)) AddClip(clip, clip->name);
}

void Animation::OnCreate() { EnsureStates(); }

void Animation::OnEnable() {
  EnsureStates();
  // Enabling the component again restarts the default clip from 0.
  if (playAutomatically && clip.Get()) Play();
}

void Animation::OnFrame() {
  if (IsPlaying() || !fades_.empty()) Step(Engine::Time::DeltaTime());
}

// The pointer leads into the state vector, so it must not be kept across AddClip or RemoveClip,
// which can move the elements.
AnimationState* Animation::State(std::string_view name) {
  EnsureStates();
  for (AnimationState& state : states_)
    if (state.name == name) return &state;
  return nullptr;
}

void Animation::AddClip(Ref<AnimationClip> added, std::string name) {
  if (!added.Get()) return;
  for (AnimationState& state : states_) {
    if (state.name == name) {
      // Only the clip is swapped: the state keeps its time, weight, speed and wrap mode.
      state.clip = added;
      return;
    }
  }
  AnimationState state;
  state.name = std::move(name);
  state.wrapMode = added->wrapMode;
  state.clip = added;
  states_.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
  // A fade that still names the removed state is dropped by the next Step, when State finds
  // nothing.
  std::erase_if(states_, [&](const AnimationState& state) { return state.name == name; });
}

bool Animation::Play() {
  EnsureStates();
  return clip.Get() && Play(clip->name);
}

bool Animation::Play(std::string_view name) {
  AnimationState* chosen = State(name);
  if (!chosen) return false;
  for (AnimationState& state : states_) {
    state.enabled = false;
    state.weight = 0;
  }
  fades_.clear();
  chosen->enabled = true;
  chosen->weight = 1;
  chosen->time = 0;
  // Puts the starting pose on the object at once instead of a frame later.
  Sample();
  return true;
}

// A fade's rate is weight per second: a length of 0.5 gives 2, so a frame of 0.1 seconds moves the
// weight by 0.2. A length of zero or less has no such rate and becomes a plain Play.
void Animation::CrossFade(std::string_view name, float fadeLength) {
  AnimationState* chosen = State(name);
  if (!chosen) return;
  if (fadeLength <= 0) {
    Play(name);
    return;
  }
  fades_.clear();
  for (AnimationState& state : states_) {
    if (&state == chosen) continue;
    if (state.enabled) fades_.push_back({state.name, 0, 1 / fadeLength});
  }
  // A clip that is already playing keeps its time and weight, so fading to it again does not
  // restart it.
  if (!chosen->enabled) {
    chosen->enabled = true;
    chosen->time = 0;
    chosen->weight = 0;
  }
  fades_.push_back({chosen->name, 1, 1 / fadeLength});
}

// Nothing is sampled here, so the object keeps the pose it last had.
void Animation::Stop() {
  EnsureStates();
  for (AnimationState& state : states_) {
    state.enabled = false;
    state.time = 0;
  }
  fades_.clear();
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = State(name)) {
    state->enabled = false;
    state->time = 0;
  }
}

bool Animation::IsPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
  return std::any_of(states_.begin(), states_.end(),
                     [&](const AnimationState& s) { return s.enabled && s.name == name; });
}

void Animation::Sample() {
  for (const AnimationState& state : states_) {
    // The weight acts only as a gate: values are written in full, so where two clips drive the
    // same property the later state in the list decides.
    if (!state.enabled || !state.clip.Get() || state.weight <= 0) continue;
    const float length = state.Length();
    float at = state.time;
    if (length > 0) {
      if (state.wrapMode == WrapMode::Loop) {
        at = std::fmod(at, length);
      } else if (state.wrapMode == WrapMode::PingPong) {
        // Runs forward, then back, over twice the length: with length 2, time 3 gives cycle 3 and
        // samples at 1.
        const float cycle = std::fmod(std::abs(at), 2 * length);
        at = cycle > length ? 2 * length - cycle : cycle;
      } else {
        at = std::clamp(at, 0.f, length);
      }
    }
    state.clip->SampleAnimation(Owner(), at);
  }
}

void Animation::Step(float deltaTime) {
  for (Fade& fade : fades_) {
    if (AnimationState* state = State(fade.name)) {
      const float step = fade.rate * deltaTime;
      // The min and max make the weight land exactly on its target, which the equality test below
      // relies on to end the fade.
      state->weight = state->weight < fade.target ? std::min(fade.target, state->weight + step)
                                                  : std::max(fade.target, state->weight - step);
      if (state->weight <= 0 && fade.target <= 0) state->enabled = false;
    }
  }
  std::erase_if(fades_, [&](const Fade& fade) {
    const AnimationState* state = State(fade.name);
    return !state || state->weight == fade.target;
  });
  std::vector<std::pair<std::string, AnimationEvent>> due;
  for (AnimationState& state : states_) {
    if (!state.enabled || !state.clip.Get()) continue;
    const float before = state.time;
    state.time += deltaTime * state.speed;
    const float length = state.Length();
    for (const AnimationEvent& event : state.clip->events) {
      if (length > 0 && state.wrapMode == WrapMode::Loop) {
        // The step is laid out from the wrapped start, and events are also tried one length later
        // to catch the wrap. With length 2 and a step from 1.9 to 2.1, an event at 0.05 counts as
        // 2.05 and is due.
        const float a = std::fmod(before, length), b = a + (state.time - before);
        if ((event.time > a && event.time <= b) || (event.time + length > a && event.time + length <= b))
          due.emplace_back(state.name, event);
      } else if (event.time > before && event.time <= state.time) {
        due.emplace_back(state.name, event);
      } else if (before == 0 && event.time == 0 && state.time > 0) {
        // An event at 0 is not later than a start at 0, so the test above misses it; the first
        // step forward from 0 fires it here.
        due.emplace_back(state.name, event);
      }
    }
  }
  // Comes before finished clips are switched off, so that a Once clip that ran past its end still
  // writes its final pose.
  Sample();
  for (AnimationState& state : states_) {
    if (state.enabled && state.wrapMode == WrapMode::Once && state.time >= state.Length()) {
      state.enabled = false;
      state.time = 0;
    }
  }
  // Sent last and from copies, so a called method may play, stop or remove clips without upsetting
  // the loops above.
  for (const auto& [name, event] : due) {
    std::vector<Any> arguments;
    // At most one argument is passed, the first of text, float and int that is not empty or zero.
    // With no text, float 0 and int 3 the method receives 3; with all three unset it receives
    // none.
    if (!event.stringParameter.empty()) {
      arguments.emplace_back(event.stringParameter);
    } else if (event.floatParameter != 0) {
      arguments.emplace_back(event.floatParameter);
    } else if (event.intParameter != 0) {
      arguments.emplace_back(event.intParameter);
    }
    Owner().SendMessage(event.functionName, arguments);
  }
}

void Describe(TypeBuilder<Animation>& type) {
  // Stop is overloaded, so the cast is needed to pick the form without arguments.
  type.Name("Animation", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

}  // namespace Engine
