#pragma once

// The engine's mixing of one clip: a cursor that moves through the clip at a rate set by the pitch, and adds what it
// passes into stereo blocks at the output rate. Sources own their voices; game code never uses this.
//
// Positions are fixed-point clip frames (32 fraction bits), so that advancing without mixing (silent output, or
// frames the device cannot take) lands exactly where mixing the same frames would. Between samples the cursor
// interpolates linearly; at a pitch that maps clip frames one to one onto output frames it reads the samples as they
// are. A clip holds at most `MaxFrames` frames.

#include <cstdint>
#include <span>

#include "core/object.h"
#include "engine/audio/fwd.h"

namespace Engine {

struct Voice {
  static constexpr int FractionBits = 32;
  static constexpr int64_t One = int64_t(1) << FractionBits;
  static constexpr int64_t MaxFrames = int64_t(1) << 30;
  /// Output frames over which a change of gain is spread, so that it does not click.
  static constexpr int RampFrames = 128;

  Ref<AudioClip> clip;
  int64_t position = 0;
  float volumeScale = 1;
  /// The gains reached at the end of the last mixed block; a fresh voice starts at its first block's gains.
  float left = 0, right = 0;
  bool fresh = true;

  /// The cursor's step per output frame for `pitch` (clamped to 0..3) and the clip's rate.
  static int64_t StepFor(float pitch, int clipFrequency);
  /// Seconds into the clip.
  double Seconds(const AudioClip& clip) const;

  /// Moves the cursor on by `frames` output frames. Returns false once a voice that does not loop has passed the end.
  bool Advance(const AudioClip& clip, int64_t step, bool loop, int64_t frames);
  /// Adds the next `out.size() / 2` frames into the interleaved stereo block `out`, at gains that move from the last
  /// block's to `leftGain` and `rightGain`, and moves the cursor on. Returns false once a voice that does not loop has
  /// passed the end; the rest of the block is left as it was.
  bool Mix(const AudioClip& clip, int64_t step, bool loop, float leftGain, float rightGain, std::span<float> out);
};

}  // namespace Engine
