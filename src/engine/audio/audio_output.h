#pragma once

// Where the mixed sound goes, and the clock that moves every source on.
//
// The output is the system's sound device, a loopback device that renders on request (for tests that measure what
// is heard), or nothing (silent). Once a frame, after the late frame hooks, the frame loop calls `Update` with the
// frame's unscaled time; each call mixes that much of every playing source, in the order the sources started, into
// one stereo block at `SampleRate` and hands it to the device. Silent, the sources advance just the same without
// being mixed, so their time and playing state never depend on the device. A playback device that has enough queued
// (it holds at most about 0.15 s) gets less, and the sources advance past what it did not take. While the
// application is paused no frame runs, so nothing advances, and what the device holds plays out.
//
// Main thread only. The output opens itself, as `Mode::Device`, when the first source plays or at the first
// `Update` or `Current()`, unless it was opened before.

#include <cstdint>
#include <vector>

#include "engine/audio/fwd.h"

namespace Engine {

class AudioOutput {
 public:
  /// Frames a second of the engine's mixing.
  static constexpr int SampleRate = 44100;

  enum class Mode { Device, Loopback, Silent };

  /// Opens an output, closing the one before; playing sources go on. `Device` falls back to silent, with a warning,
  /// when there is no sound device or it cannot be opened, and silently when the environment asks for no sound:
  /// `SWEEP_AUDIO=off` (or `0`, `none`, `silent`), or `SDL_AUDIODRIVER=dummy`. `Loopback` raises NotSupportedError
  /// when the sound library cannot render to memory.
  static void Open(Mode mode = Mode::Device);
  /// Closes the device; the next `Update` opens the default output again.
  static void Close();
  /// The output in use: `Silent` also when a device was asked for and none could be had, or it went away.
  static Mode Current();
  static bool IsSilent() { return Current() == Mode::Silent; }

  /// Lets `seconds` of real time pass for every source and hands what they play to the device. Time that is not
  /// positive and finite counts as none. Fractions of a frame carry over to the next call. The frame loop calls it;
  /// tests and tools without a loop may too.
  static void Update(double seconds);
  /// Loopback only (else InvalidOperationError): renders the next `frames` frames of what the output was handed,
  /// interleaved left and right, in -1..1. Frames not handed over yet render as silence.
  static std::vector<float> RenderLoopback(int frames);

  /// How many sources have something to play (playing or paused), for tests and the debug tools.
  static int ActiveSourceCount();

 private:
  friend class AudioSource;
  /// A source that has voices is mixed from its first voice on until it has none.
  static void Add(AudioSource& source);
  static void Remove(AudioSource& source);
};

}  // namespace Engine
