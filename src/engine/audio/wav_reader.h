#pragma once

// Reading RIFF WAVE files of 16-bit PCM samples.

#include <string_view>
#include <vector>

#include "engine/audio/fwd.h"

namespace Engine {

/// The samples of a sound file, interleaved by channel and scaled to -1..1 (a sample of 32767 reads as 32767/32768).
struct WavData {
  int channels = 0;
  int frequency = 0;  // frames a second
  std::vector<float> samples;
  /// Samples per channel.
  int Frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

/// Reads a WAVE file: a "fmt " chunk of PCM (format 1, or the extensible format with the PCM subformat) at 16 bits a
/// sample with 1 to 8 channels, and a "data" chunk. Other chunks are skipped. A truncated data chunk is read up to the
/// last whole frame. Raises FormatError for anything else (another encoding, a missing chunk, a chunk that runs past
/// the end of the file, a rate outside 1000..384000).
WavData ReadWav(std::string_view bytes);

}  // namespace Engine
