#pragma once

// What the sound tests share: clips from the content folder and made by hand, the six-group mixer, and a level
// meter over rendered blocks.

#include <cmath>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "support/paths.h"

namespace Testing {

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

/// A clip of content/sounds/.
inline std::unique_ptr<Engine::AudioClip> ContentClip(const std::string& name) {
  return Engine::AudioClip::FromWav(ReadFile(SourcePath("content/sounds/" + name + ".wav")), name);
}

/// A mono clip at the output rate whose frame i holds `value(i)`.
template <class F>
std::unique_ptr<Engine::AudioClip> MakeClip(int frames, F value) {
  auto clip = Engine::AudioClip::Create("made", frames, 1, Engine::AudioOutput::SampleRate);
  std::vector<float> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) samples[size_t(i)] = value(i);
  clip->SetData(samples, 0);
  return clip;
}

/// Master with BGM, BGS, SE, ME and Voice below it, each exposing "<name>Volume".
inline std::unique_ptr<Engine::AudioMixer> SixGroupMixer() {
  Engine::AudioMixerDescription description{{{"Master", "", 0}}, {{"MasterVolume", "Master", 0}}};
  for (const char* name : {"BGM", "BGS", "SE", "ME", "Voice"}) {
    description.groups.push_back({name, "Master", 0});
    description.parameters.push_back({std::string(name) + "Volume", name, 0});
  }
  return Engine::AudioMixer::Create(description);
}

/// The root mean square of the left channel of an interleaved stereo block.
inline double LeftRms(std::span<const float> block) {
  double sum = 0;
  for (size_t i = 0; i < block.size(); i += 2) sum += double(block[i]) * block[i];
  return std::sqrt(sum / double(block.size() / 2));
}

}  // namespace Testing
