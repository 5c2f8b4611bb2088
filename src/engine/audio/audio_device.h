#pragma once

// The sound library behind the output: a playback device that streams blocks, or a loopback device that renders
// them into memory on request. The library's types stay in the .cpp file. Main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/fwd.h"

namespace Engine {

class AudioDevice {
 public:
  /// The system's default playback device at `frequency`, or null when there is none or it cannot be opened.
  static std::unique_ptr<AudioDevice> OpenPlayback(int frequency);
  /// A loopback device: stereo floats at `frequency`, no limiter. Raises NotSupportedError when the library lacks it.
  static std::unique_ptr<AudioDevice> OpenLoopback(int frequency);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool IsLoopback() const;
  /// How many of the next `frames` stereo frames the device takes now: all of them for loopback; for playback, what
  /// keeps its queue under the most it holds.
  int64_t Accepts(int64_t frames);
  /// Queues interleaved stereo frames, starting the stream (after a short lead of silence) when it had run dry.
  void Submit(std::span<const float> frames);
  /// Loopback only: the next `frames` frames, interleaved.
  std::vector<float> Render(int frames);
  /// False once a playback device went away (unplugged, or its server stopped).
  bool IsConnected();

 private:
  struct Impl;
  explicit AudioDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
