#pragma once

// A sound clip: samples at a rate, per channel, interleaved. A clip is an asset, shared by every source that plays
// it; a write to its samples is heard by every source from the next mixed block on. Content gives clips as WAVE
// files (".wav", see `RegisterAudioTypes`).

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/type.h"
#include "engine/assets/asset.h"
#include "engine/audio/fwd.h"

namespace Engine {

class AudioClip final : public Asset {
 public:
  /// An empty mono clip at the output rate.
  AudioClip();
  /// A silent clip of `frames` samples per channel. Raises ArgumentOutOfRangeError for a negative frame count,
  /// channels outside 1..8 or a rate outside 1000..384000 frames a second.
  static std::unique_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);
  /// A clip from the bytes of a WAVE file of 16-bit PCM samples (see "engine/audio/wav_reader.h"). Raises
  /// FormatError for a file it cannot read.
  static std::unique_ptr<AudioClip> FromWav(std::string_view bytes, std::string name = {});

  /// Samples per channel.
  int Samples() const { return frames_; }
  int Channels() const { return channels_; }
  /// Frames a second.
  int Frequency() const { return frequency_; }
  /// Seconds.
  float Length() const { return float(double(frames_) / frequency_); }

  /// Every sample, interleaved by channel, in -1..1.
  std::span<const float> Data() const { return samples_; }
  /// Writes interleaved samples from frame `offsetFrames` on. Raises ArgumentOutOfRangeError when they do not fit
  /// or do not fill whole frames.
  void SetData(std::span<const float> data, int offsetFrames);

  REFLECT(AudioClip);

 private:
  int frames_ = 0;
  int channels_ = 1;
  int frequency_;
  std::vector<float> samples_;
};

}  // namespace Engine
