/*
 * Makes clips of interleaved float samples, either silent ones of a given size or ones decoded
 * from WAVE bytes, and overwrites parts of them on request. Both factories hold the length to
 * Voice::MaxFrames before they fill a clip, then set its frames, channels, rate and samples
 * together.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/voice.h"
#include "engine/audio/wav_reader.h"

namespace Engine {

AudioClip::AudioClip() : frequency_(AudioOutput::SampleRate) {}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
  if (frames < 0) throw ArgumentOutOfRangeError("a clip cannot have a negative length", "frames");
  if (channels < 1 || channels > 8) throw ArgumentOutOfRangeError("a clip has 1 to 8 channels", "channels");
  if (frequency < 1000 || frequency > 384000) {
    throw ArgumentOutOfRangeError("a clip plays at 1000 to 384000 frames a second", "frequency");
  }
  // The product is taken as size_t because it can exceed an int: 300000000 frames of 8 channels
  // make 2400000000 samples, over INT32_MAX, and are refused.
  if (frames > Voice::MaxFrames || size_t(frames) * size_t(channels) > size_t(INT32_MAX)) {
    throw ArgumentOutOfRangeError("a clip of " + std::to_string(frames) + " frames is too long", "frames");
  }
  auto clip = std::make_unique<AudioClip>();
  clip->name = std::move(name);
  clip->frames_ = frames;
  clip->channels_ = channels;
  clip->frequency_ = frequency;
  clip->samples_.assign(size_t(frames) * size_t(channels), 0.0f);
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes, std::string name) {
  WavData wav = ReadWav(bytes);
  if (wav.Frames() > Voice::MaxFrames) throw FormatError("WAVE: the sound is too long");
  auto clip = std::make_unique<AudioClip>();
  clip->name = std::move(name);
  clip->frames_ = wav.Frames();
  clip->channels_ = wav.channels;
  clip->frequency_ = wav.frequency;
  clip->samples_ = std::move(wav.samples);
  return clip;
}

void AudioClip::SetData(std::span<const float> data, int offsetFrames) {
  const size_t channels = size_t(channels_);
  // The sign is tested first, as a negative offset would turn into a huge size_t. A stereo clip of
  // 100 frames holds 200 samples, so from frame 90 on 20 floats fit (180 + 20) and 22 do not.
  if (offsetFrames < 0 || data.size() % channels != 0 ||
      size_t(offsetFrames) * channels + data.size() > samples_.size()) {
    throw ArgumentOutOfRangeError("the samples do not fit the clip", "data");
  }
  std::copy(data.begin(), data.end(), samples_.begin() + ptrdiff_t(size_t(offsetFrames) * channels));
}

// The properties have getters alone, so reflection can read a clip's format but not change it.
void Describe(TypeBuilder<AudioClip>& type) {
  type.Name("AudioClip", "Engine")
      .Module("Engine")
      .Base<Asset>()
      .Property("samples", &AudioClip::Samples)
      .Property("channels", &AudioClip::Channels)
      .Property("frequency", &AudioClip::Frequency)
      .Property("length", &AudioClip::Length);
}

}  // namespace Engine
