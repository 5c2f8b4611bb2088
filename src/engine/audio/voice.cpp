/*
 * Moves a fixed-point cursor through a clip, either just counting frames in Advance or also adding
 * interpolated samples to a stereo block in Mix. Both use the step from StepFor and treat the
 * clip's end alike, so a source can switch between them from block to block. Mix leaves its final
 * gains in the voice, where the next block's ramp begins.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"

namespace Engine {

int64_t Voice::StepFor(float pitch, int clipFrequency) {
  const double clamped = std::isnan(pitch) ? 0.0 : std::clamp(double(pitch), 0.0, 3.0);
  // A 22050 Hz clip at pitch 1 steps half a clip frame, 0.5 * 2^32, per output frame. Pitch 0
  // gives a step of 0 and the cursor stands still.
  return std::llround(clamped * clipFrequency / AudioOutput::SampleRate * double(One));
}

double Voice::Seconds(const AudioClip& clip) const { return double(position) / double(One) / clip.Frequency(); }

bool Voice::Advance(const AudioClip& clip, int64_t step, bool loop, int64_t frames) {
  const int64_t end = int64_t(clip.Samples()) << FractionBits;
  if (end == 0) return false;
  // Chunks keep step * chunk and the position far from overflowing, for any length of time.
  constexpr int64_t Chunk = int64_t(1) << 16;
  while (frames > 0) {
    const int64_t now = std::min(frames, Chunk);
    position += step * now;
    frames -= now;
    if (position >= end) {
      if (!loop) return false;
      // The remainder keeps the overshoot, so loops stay in time: in a clip of 100 frames, 100.5
      // wraps to 0.5.
      position %= end;
    }
  }
  return true;
}

bool Voice::Mix(const AudioClip& clip, int64_t step, bool loop, float leftGain, float rightGain, std::span<float> out) {
  const int64_t frames = clip.Samples();
  const int64_t end = frames << FractionBits;
  if (end == 0) return false;
  const int channels = clip.Channels();
  const float* data = clip.Data().data();
  const size_t count = out.size() / 2;
  if (fresh) {
    left = leftGain;
    right = rightGain;
    fresh = false;
  }
  // A block shorter than RampFrames ramps over its whole length, so the new gains are reached by
  // its end either way.
  const size_t ramp = (left == leftGain && right == rightGain) ? 0 : std::min<size_t>(count, RampFrames);
  const float fromLeft = left, fromRight = right;
  constexpr float Fraction = 1.0f / float(One);

  for (size_t i = 0; i < count; ++i) {
    float gainLeft = leftGain, gainRight = rightGain;
    if (i < ramp) {
      const float t = float(i + 1) / float(ramp);
      gainLeft = fromLeft + (leftGain - fromLeft) * t;
      gainRight = fromRight + (rightGain - fromRight) * t;
    }
    const int64_t index = position >> FractionBits;
    const float fraction = float(position & (One - 1)) * Fraction;
    // The last frame blends towards the first when looping and towards silence otherwise, so
    // nothing is read past the data.
    const int64_t next = index + 1 < frames ? index + 1 : (loop ? 0 : -1);
    const float* here = data + index * channels;
    const float* there = next >= 0 ? data + next * channels : nullptr;
    const float a0 = here[0], b0 = there ? there[0] : 0.0f;
    const float sampleLeft = a0 + (b0 - a0) * fraction;
    float sampleRight = sampleLeft;
    if (channels > 1) {
      const float a1 = here[1], b1 = there ? there[1] : 0.0f;
      sampleRight = a1 + (b1 - a1) * fraction;
    }
    out[2 * i] += sampleLeft * gainLeft;
    out[2 * i + 1] += sampleRight * gainRight;

    position += step;
    if (position >= end) {
      if (!loop) {
        left = gainLeft;
        right = gainRight;
        return false;
      }
      position %= end;
    }
  }
  left = leftGain;
  right = rightGain;
  return true;
}

}  // namespace Engine
