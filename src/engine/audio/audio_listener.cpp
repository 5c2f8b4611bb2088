/*
 * Keeps one pause flag and one volume for the whole process behind static methods, so they belong
 * to no single listener component and outlast each of them.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "core/type_builder.h"

namespace Engine {
namespace {

struct Hearing {
  bool paused = false;
  float volume = 1;
};

Hearing& TheHearing() {
  static Hearing hearing;
  return hearing;
}

}  // namespace

bool AudioListener::Paused() { return TheHearing().paused; }
void AudioListener::SetPaused(bool paused) { TheHearing().paused = paused; }

float AudioListener::Volume() { return TheHearing().volume; }
void AudioListener::SetVolume(float volume) {
  // NaN would pass through clamp unchanged, so it becomes silence.
  TheHearing().volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void Describe(TypeBuilder<AudioListener>& type) {
  type.Name("AudioListener", "Engine").Module("Engine").Base<Component>();
}

}  // namespace Engine
