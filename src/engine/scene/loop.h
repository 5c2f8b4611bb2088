#pragma once

// The frame loop. One frame runs, in this order:
//   1. the due fixed steps, each: fixed hooks, the fixed-step systems (physics, contacts), routines waiting for the
//   step
//   2. start hooks
//   3. frame hooks
//   4. routines (next-frame and timed waits, predicates, custom waits), then methods called by name that are due
//   5. late frame hooks
//   6. the draw systems (none without a window)
//   7. routines waiting for the end of the frame
//   8. destruction of what was destroyed during the frame, and timed destructions that are due
//   9. background scene loads
//  10. the commit of the preferences the frame changed, as one transaction
// A quit asked for during a frame takes place once the frame has ended (see "engine/scene/application.h").
//
// The loop runs the same with or without a window: `Step` runs a frame in hand-stepped time, for tests and tools;
// `Run` paces frames to at most `Time::FrameRate` a second until the application quits. What a system throws is
// logged and the frame goes on. Main thread only.

#include "core/delegate.h"
#include "engine/fwd.h"

namespace Engine {

class Loop {
 public:
  /// Where a system runs: `Events` at each turn of `Run`, also while paused and between frames (the window's events);
  /// `FixedStep` after the fixed hooks of each fixed step; `Draw` after the late frame hooks.
  enum class Phase { Events, FixedStep, Draw };

  /// Adds a system to a phase; systems run in the order they were added. Adding and removing during a phase is safe:
  /// a system added then first runs the next time.
  static void AddSystem(Phase phase, Action system);
  /// Removes a system added before (compared as delegates compare).
  static void RemoveSystem(Phase phase, const Action& system);

  /// Lets `seconds` of real time pass and runs one frame. From the first call on, real time is hand-stepped: it moves
  /// only by these steps. Does nothing once the application has quit. A negative or infinite step raises
  /// ArgumentError; a frame asked for inside a frame raises InvalidOperationError.
  static void Step(double seconds);
  /// Runs one frame in the real time of the clock's source.
  static void RunFrame();
  /// Runs frames until the application quits, through `Application::Quit`, SIGINT or SIGTERM. While the application
  /// is paused, only the event systems run.
  static void Run();

  /// Whether a frame is running.
  static bool InFrame();
};

}  // namespace Engine
