#pragma once

// Cached wait objects, and a routine that runs an action on a worker thread.
//
// The seconds waits are cached by their length written with two decimals, so requests for 1.501 s and 1.499 s share
// the wait of the first request. A user-time wait is cached per delta-time callback and length, and counts from zero
// each time it is handed out, so a cached one never ends at once. Main thread only.

#include <memory>

#include "core/delegate.h"
#include "engine/routines/routine.h"
#include "engine/routines/waits.h"
#include "runtime/async/waits.h"

namespace Zyn::Async {

namespace YieldBuilder {
WaitForEndOfFrame WaitForFrameEnd();
WaitForFixedStep WaitForFixedStep();
std::shared_ptr<WaitForSeconds> WaitForScaledSeconds(float second);
std::shared_ptr<Engine::WaitForRealSeconds> WaitForRealSeconds(float second);
std::shared_ptr<WaitForSecondsUserTime> WaitForSecondsUserTime(float second, const Func<float>& deltaTimeGetter);
WaitUntil WaitUntilTrue(Func<bool> predicate);
WaitWhile WaitWhileTrue(Func<bool> predicate);
/// Runs `action` as an engine worker task and waits, a frame at a time, until its continuation has run on the main
/// thread, then one frame more. What the action throws is logged there, and the wait ends as well. The action must not
/// touch engine objects.
Routine AsyncTask(Core::Action action);
}  // namespace YieldBuilder

namespace AsyncScheduleExtension {
/// Starts on `behaviour` a routine that waits on a new WaitForSecondsUserTime(seconds, deltaTimeGetter) and then runs
/// `action` once.
RoutineHandle ExecuteDelayUserTime(Behaviour& behaviour, Core::Action action, float seconds,
                                   Func<float> deltaTimeGetter);
}  // namespace AsyncScheduleExtension

}  // namespace Zyn::Async
