#pragma once

// Times actions on the engine's real time since start-up, in milliseconds as floats with their fractions.
//
// Begin and End nest: End closes the latest Begin. A measurement that is logged writes "<color=yellow>[Runtime
// Test]</color>\t <local time, yyyy-MM-dd HH:mm:ssZ>\t<milliseconds, two decimals>" to the engine's log as a
// message. Main thread only.

#include "core/delegate.h"
#include "extensions/zyn.h"

namespace Zyn::Test::RuntimeUtil {

/// Starts a measurement.
void Begin();
/// Ends the latest measurement and returns its milliseconds; InvalidOperationError when none was begun.
float End(bool log = true);

/// Times one run of `action`; 0 for an empty action.
float TestOnce(const Action& action, bool log = true);
/// The sum of `count` separately timed runs; 0 for an empty action.
float TestCount(const Action& action, int count, bool log = true);
/// That sum divided by `count` (not finite for a count of 0); 0 for an empty action.
float TestAverage(const Action& action, int count, bool log = true);

}  // namespace Zyn::Test::RuntimeUtil
