#pragma once

// A 0..1 volume on a mixer's exposed decibel parameter "<group>Volume": linear in decibels, -80 dB for 0 and 0 dB for
// 1, so 0.5 is -40 dB. A mixer without the parameter reads 1 and ignores writes. A null mixer raises
// NullReferenceError.

#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "extensions/zyn.h"

namespace Zyn::Media::Audio::AudioMixerExtension {

inline constexpr float AudioMixerMinVolume = -80;
inline constexpr float AudioMixerMaxVolume = 0;

/// Sets the parameter from `volume` clamped to 0..1; returns the mixer.
AudioMixer& SetVolume(AudioMixer* mixer, std::string_view groupName, float volume);
float GetVolume(const AudioMixer* mixer, std::string_view groupName);

}  // namespace Zyn::Media::Audio::AudioMixerExtension
