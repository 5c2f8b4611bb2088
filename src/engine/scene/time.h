#pragma once

// The game's clocks, read by game code and advanced by the frame loop.
//
// Each frame starts by reading real time. The frame's unscaled delta is the real time since the previous frame,
// clamped to `MaximumDeltaTime`, so that a long stall (a debugger, a slow load) plays as one slow frame rather than a
// jump; the scaled delta is that times the time scale. Game time adds up scaled deltas, unscaled time unscaled ones.
//
// Fixed steps are `FixedStep` seconds of game time each: a frame runs as many as game time has passed (none while the
// time scale is 0). Inside a fixed step, `DeltaTime()` reads the fixed step and `GameTime()` the fixed time, since game
// code inside the step reads the frame time. Frames are capped at `FrameRate` a second by the loop.
//
// Real time enters through a source: the monotonic clock by default, or one that a test sets (the loop's hand-stepped
// `Loop::Step` sets one). Main thread only.

#include <cstdint>
#include <functional>

#include "engine/fwd.h"

namespace Engine {

class Time {
 public:
  /// Seconds of game time per fixed step.
  static constexpr float FixedStep = 1.0f / 60;
  /// The most real time one frame may account for, in seconds.
  static constexpr float MaximumDeltaTime = 1.0f / 3;
  /// Frames a second at most.
  static constexpr int FrameRate = 60;

  /// Seconds of game time the current frame accounts for (the fixed step inside a fixed step); 0 before the first
  /// frame.
  static float DeltaTime();
  /// The frame's real seconds, clamped, before the time scale.
  static float UnscaledDeltaTime();
  /// The scaled delta, smoothed over recent frames.
  static float SmoothDeltaTime();
  static float FixedDeltaTime() { return FixedStep; }

  /// How fast game time passes against real time: 1 by default, 0 stops it. A negative scale raises ArgumentError.
  static float TimeScale();
  static void SetTimeScale(float scale);

  /// Seconds of game time since start, at the start of this frame (at this fixed step inside one).
  static float GameTime();
  static double GameTimeAsDouble();
  /// Seconds of unscaled (clamped) frame time since start.
  static float UnscaledTime();
  static double UnscaledTimeAsDouble();
  /// Game time at the start of the latest fixed step.
  static float FixedTime();
  /// Real seconds since start, read from the source at the call, never clamped.
  static float RealtimeSinceStartup();
  static double RealtimeSinceStartupAsDouble();
  /// Frames begun since start; 0 before the first.
  static int FrameCount();
  /// Whether a fixed step is running.
  static bool InFixedStep();

  /// Makes real time come from `source` (seconds, never decreasing); null returns to the monotonic clock. Real time
  /// since start goes on from the reading it had, so a source may start anywhere, and the next frame's delta counts
  /// from the switch.
  static void SetRealtimeSource(std::function<double()> source);
  /// Like SetRealtimeSource, but real time since start begins again at 0 from the source's present reading, so that
  /// a run driven by a simulated clock sees the same real times every time it is repeated.
  static void RestartRealtime(std::function<double()> source);

 private:
  friend class Loop;
  friend class Application;
  /// Begins a frame: reads real time and advances the clocks. Returns the number of fixed steps now due.
  static int BeginFrame();
  static void BeginFixedStep();
  static void EndFixedStep();
  /// Forgets the real time since the last frame (after a pause), so that the next frame counts from now.
  static void Rebase();
};

}  // namespace Engine
