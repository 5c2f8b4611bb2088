#pragma once

// Times actions on a high-resolution monotonic clock, in whole milliseconds as floats.
//
// The keyed measurements (Start, Stop) share one table and are main-thread only. The Test functions time each call
// with a stopwatch of their own, so they may run on any thread, and nested or concurrent measurements do not disturb
// each other. A measurement that is logged writes "<color>[Stopwatch Test]</color>\t <local time, yyyy-MM-dd
// HH:mm:ssZ>\t<milliseconds>" to the engine's log as a message.

#include "core/delegate.h"
#include "extensions/zyn.h"

namespace Zyn::Test::StopwatchUtil {

/// Starts (or restarts from zero) the stopwatch of `key`.
void Start(int key);
/// Stops the stopwatch of `key`, forgets the key and returns its whole milliseconds; 0 for a key that is not
/// running, which logs nothing.
float Stop(int key, bool log = true);

/// Runs `action` once; its whole milliseconds. An empty action gives 0 and logs nothing.
float TestOnce(const Action& action, bool log = true);
/// Runs `action` `count` times in a row, timed as one measurement.
float TestCount(const Action& action, int count, bool log = true);
/// TestCount's time divided by `count` (not finite for a count of 0).
float TestAverage(const Action& action, int count, bool log = true);

}  // namespace Zyn::Test::StopwatchUtil
