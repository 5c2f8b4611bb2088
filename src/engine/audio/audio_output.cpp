/*
 * Keeps the one process-wide output state and turns elapsed time into whole frames for the listed
 * sources. Update asks the device how many frames it accepts, has each source skip the rest and
 * mix the accepted part into a shared block, then submits that block. Sources enter through Add
 * and leave through Remove, or when Render leaves them without voices. Open can swap the device
 * without touching the source list.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/loop.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"

namespace Engine {
namespace {

struct State {
  std::optional<AudioOutput::Mode> mode;  // absent until opened
  bool inLoop = false;
  std::unique_ptr<AudioDevice> device;
  std::vector<AudioSource*> sources;  // in the order they started; null where one left during a walk
  bool walking = false;
  double carry = 0;  // frames not yet due
  std::vector<float> block;
};

State& TheState() {
  // Never destroyed, since sources may outlive it at exit; the device alone is closed then.
  static State* state = [] {
    std::atexit([] { TheState().device.reset(); });
    return new State;
  }();
  return *state;
}

bool EnvironmentAsksForSilence() {
  auto is = [](const char* variable, std::initializer_list<std::string_view> values) {
    const char* set = std::getenv(variable);
    return set && std::find(values.begin(), values.end(), std::string_view(set)) != values.end();
  };
  return is("SWEEP_AUDIO", {"off", "0", "none", "silent"}) || is("SDL_AUDIODRIVER", {"dummy"});
}

void FrameSystem() { AudioOutput::Update(Time::UnscaledDeltaTime()); }

void EnsureOpen() {
  if (!TheState().mode) AudioOutput::Open(AudioOutput::Mode::Device);
}

}  // namespace

void AudioOutput::Open(Mode mode) {
  State& state = TheState();
  if (!state.inLoop) {
    state.inLoop = true;
    Loop::AddSystem(Loop::Phase::Draw, FrameSystem);
  }
  // The old device is released before the next one opens, and the mode is Silent meanwhile, so an
  // exception from opening a loopback device leaves the output silent rather than unopened.
  state.device.reset();
  state.mode = Mode::Silent;
  if (mode == Mode::Loopback) {
    state.device = AudioDevice::OpenLoopback(SampleRate);
    state.mode = Mode::Loopback;
  } else if (mode == Mode::Device && !EnvironmentAsksForSilence()) {
    state.device = AudioDevice::OpenPlayback(SampleRate);
    if (state.device) {
      state.mode = Mode::Device;
    } else {
      Log::Warning("No sound device could be opened: the game runs silent.");
    }
  }
}

void AudioOutput::Close() {
  State& state = TheState();
  state.device.reset();
  state.mode.reset();
}

AudioOutput::Mode AudioOutput::Current() {
  EnsureOpen();
  return *TheState().mode;
}

void AudioOutput::Update(double seconds) {
  EnsureOpen();
  State& state = TheState();
  if (state.device && !state.device->IsConnected()) {
    Log::Warning("The sound device went away: the game runs silent.");
    state.device.reset();
    state.mode = Mode::Silent;
  }
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  // At 44100 frames a second, 0.0001 s makes 4.41 frames: 4 are due now and 0.41 waits in carry.
  state.carry += seconds * SampleRate;
  const double whole = std::floor(state.carry);
  state.carry -= whole;
  const int64_t frames = int64_t(whole);
  // The whole frames have already left carry, so time that passes while the listener is paused is
  // dropped and not caught up later.
  if (frames == 0 || AudioListener::Paused()) return;

  const int64_t mixed = state.device ? state.device->Accepts(frames) : 0;
  state.block.assign(size_t(mixed) * 2, 0.0f);
  state.walking = true;
  // An index stays valid if the list grows during the walk, and Remove only nulls entries while
  // walking is set, so no source shifts into a slot already passed.
  for (size_t i = 0; i < state.sources.size(); ++i) {
    AudioSource* source = state.sources[i];
    if (!source) continue;
    // With 735 frames due and 500 accepted, a source moves on 235 unheard and then mixes 500.
    // Without a device the block is empty and all 735 are skipped.
    source->Render(frames - mixed, state.block);
    if (!source->HasVoices()) {
      // Render does not update the listing, so the flag is cleared here; otherwise the next Play
      // would take the source for listed and not add it.
      source->listed_ = false;
      state.sources[i] = nullptr;
    }
  }
  state.walking = false;
  std::erase(state.sources, nullptr);
  if (mixed > 0) state.device->Submit(state.block);
}

std::vector<float> AudioOutput::RenderLoopback(int frames) {
  State& state = TheState();
  if (state.mode != Mode::Loopback || !state.device) {
    throw InvalidOperationError("the audio output is not a loopback device");
  }
  return state.device->Render(frames);
}

int AudioOutput::ActiveSourceCount() {
  const std::vector<AudioSource*>& sources = TheState().sources;
  return int(std::count_if(sources.begin(), sources.end(), [](AudioSource* source) { return source != nullptr; }));
}

void AudioOutput::Add(AudioSource& source) {
  EnsureOpen();
  TheState().sources.push_back(&source);
}

void AudioOutput::Remove(AudioSource& source) {
  State& state = TheState();
  auto found = std::find(state.sources.begin(), state.sources.end(), &source);
  if (found == state.sources.end()) return;
  if (state.walking) {
    *found = nullptr;
  } else {
    state.sources.erase(found);
  }
}

}  // namespace Engine
