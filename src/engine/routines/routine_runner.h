#pragma once

// The routine runner: it starts routines, resumes them when what they wait for is over, and ends them.
//
// Starting a routine runs its first step inside the call. Then, once a frame, the frame loop calls the passes:
//   RunFixedStep   after each fixed step's hooks and physics: routines waiting for the fixed step
//   RunFrame       after the frame hooks: next-frame and timed waits, predicates, custom waits, other routines
//   RunEndOfFrame  after drawing: routines waiting for the end of the frame
// Each pass resumes routines in the order they were started. A routine started or made to wait during a pass is not
// resumed again in that pass. A nested routine runs at once, and its parent resumes at once when it ends, so entering
// and leaving a nested routine costs no frame.
//
// A routine ends when it runs to its end, when it is stopped, when its host's object is deactivated (its deactivation
// count changes) or its host is destroyed, or when a step throws: the error is logged and only that routine ends. A
// step that stops its own routine, or deactivates or destroys its host, runs on to its next yield; the routine then
// ends without resuming. A routine's coroutine frames are destroyed when it ends, never while one of them runs.
//
// Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "engine/routines/routine_handle.h"

namespace Engine {

class IRoutine;

class RoutineRunner {
 public:
  /// Starts `routine` on `host` under the name `name` (for stopping by name), and runs it to its first wait. With a
  /// null host the routine belongs to no object and ends only by itself or when stopped. A null routine starts nothing
  /// and gives an empty handle. The host's object should be active; the runner does not check.
  static RoutineHandle Start(Component* host, std::shared_ptr<IRoutine> routine, std::string name = {});
  /// Stops the routine; nothing when it has ended or the handle is empty.
  static void Stop(const RoutineHandle& handle);
  /// Stops every routine of `host`.
  static void StopAll(const Component& host);
  /// Stops the routines of `host` that were started under `name`.
  static void StopNamed(const Component& host, std::string_view name);
  /// Whether the handle's routine was started on `host`.
  static bool BelongsTo(const RoutineHandle& handle, const Component& host);
  /// Routines that have not ended yet, for tests and the debug tools.
  static int RunningCount();

  static void RunFixedStep();
  static void RunFrame();
  static void RunEndOfFrame();
};

}  // namespace Engine
