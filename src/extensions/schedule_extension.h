#pragma once

// Deferred actions: a piece of work for later, without a routine of one's own. Each starting function builds a small
// hand-written routine, starts it on the host behaviour (so it runs its first step inside the call and ends with the
// host, as every routine does) and returns its handle; stopping that handle before the action ran means it never runs.
//
// The builders (`...Routine`) return the same routines unstarted, in their first step, having run nothing.
//
// A null host raises ArgumentNullError from the starting call, and nothing starts. An empty action raises
// NullReferenceError when it would run, which ends that routine (logged by the runner); an empty condition counts as
// holding. Neither action nor condition is guarded: what they throw ends the routine at that step. Main thread only.

#include <memory>
#include <string_view>

#include "core/delegate.h"
#include "engine/routines/routine.h"
#include "engine/routines/routine_handle.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::ScheduleExtension {

/// Runs `action` once after `seconds` of game time (`timeScale`) or of unscaled time; never inside the call, and for
/// zero or fewer seconds in the next frame.
RoutineHandle ExecuteDelay(Behaviour* host, Action action, float seconds, bool timeScale = true);
/// Runs `action` once in each of the next `count` frames; `count` of 0 or less never runs it.
RoutineHandle ExecuteNextFrame(Behaviour* host, Action action, int count = 1);
/// Tests `condition` at once and then once a frame; at the first true runs `action` once and ends.
RoutineHandle ExecuteWhen(Behaviour* host, Action action, Func<bool> condition);
/// While `condition` is false: runs `action` and waits a frame; the first test is at once. The action does not run in
/// the frame in which the condition is first true.
RoutineHandle ExecuteUntil(Behaviour* host, Action action, Func<bool> condition);
/// Runs `action` once at the end of the current frame.
RoutineHandle ExecuteEndOfFrame(Behaviour* host, Action action);
/// Runs `action` once `frames` frames after the call; inside the call for 0 or fewer.
RoutineHandle ExecuteAfterFrames(Behaviour* host, Action action, int frames);
/// Runs the routine that `producer` gives, as a nested routine, then ends.
RoutineHandle Co(Behaviour* host, Func<std::shared_ptr<IRoutine>> producer);
RoutineHandle Co(Behaviour* host, Func<Routine> producer);
/// Stops the host's routines started under `methodName`, then starts the host's method of that name anew.
RoutineHandle RestartRoutine(Behaviour* host, std::string_view methodName);
/// Starts `ToFixedRoutine(routine)`.
RoutineHandle StartRoutineSync(Behaviour* host, std::shared_ptr<IRoutine> routine);
RoutineHandle StartRoutineSync(Behaviour* host, Routine routine);
/// Whether the host's object is a template: its scene has no name (an empty name is a name).
bool IsTemplate(const Behaviour* host);

std::shared_ptr<IRoutine> ExecuteDelayRoutine(Action action, float seconds, bool timeScale = true);
std::shared_ptr<IRoutine> ExecuteNextFrameRoutine(Action action, int count = 1);
std::shared_ptr<IRoutine> ExecuteWhenRoutine(Action action, Func<bool> condition);
std::shared_ptr<IRoutine> ExecuteUntilRoutine(Action action, Func<bool> condition);
std::shared_ptr<IRoutine> ExecuteEndOfFrameRoutine(Action action);
std::shared_ptr<IRoutine> ExecuteAfterFramesRoutine(Action action, int frames);
std::shared_ptr<IRoutine> CoNestedRoutine(Func<std::shared_ptr<IRoutine>> producer);
std::shared_ptr<IRoutine> CoNestedRoutine(Func<Routine> producer);
/// A routine that runs `routine` with its nested routines flattened into its own steps: entering and leaving a
/// nested routine, depth first, and a yielded true cost no frame; any other yield is handed on to the runner.
std::shared_ptr<IRoutine> ToFixedRoutine(std::shared_ptr<IRoutine> routine);

}  // namespace Zyn::Extension::ScheduleExtension
