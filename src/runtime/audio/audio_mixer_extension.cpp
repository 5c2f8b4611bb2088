/*
 * Maps a 0..1 volume onto the mixer's decibel parameter and back, and names an audio group type
 * through reflection.
 */
#include "runtime/audio/audio_mixer_extension.h"

#include <algorithm>
#include <string>

#include "runtime/audio/audio_group_type.h"

namespace Zyn::Media::Audio {

std::string NameOf(AudioGroupType type) { return Type::Of<AudioGroupType>().EnumName(static_cast<int64_t>(type)); }

namespace AudioMixerExtension {

AudioMixer& SetVolume(AudioMixer* mixer, std::string_view groupName, float volume) {
  AudioMixer& target = Require(mixer);
  const float v = std::clamp(volume, 0.0f, 1.0f);
  target.SetFloat(std::string(groupName) + "Volume",
                  AudioMixerMinVolume + (AudioMixerMaxVolume - AudioMixerMinVolume) * v);
  return target;
}

float GetVolume(const AudioMixer* mixer, std::string_view groupName) {
  // This start value remains when the mixer has no such parameter, and reads as (0 + 80) / 80 = 1.
  float decibels = 0;
  Require(mixer).GetFloat(std::string(groupName) + "Volume", decibels);
  // Not clamped: a parameter at 20 dB reads as 1.25.
  return (decibels - AudioMixerMinVolume) / (AudioMixerMaxVolume - AudioMixerMinVolume);
}

}  // namespace AudioMixerExtension
}  // namespace Zyn::Media::Audio
