#pragma once

// The static entry of the analytics back-end, and the common values that every event carries. The first use makes the
// base back-end (this build has no other) and starts it. RegisterTime and RegisterVersion write the first-launch
// records ("FirstLaunchTime", "FirstLaunchVersion", raw preferences) at their first read on an installation and never
// change them. Times are of the wall clock, in UTC+8 where marked. Main thread only.

#include <memory>
#include <string>

#include "sdk/analytics/analysis_base.h"

namespace Zyn::Analysis::AnalysisManager {

/// The back-end, made and started at the first use.
AnalysisBase& Instance();
/// Replaces the back-end (and starts it); before the first use it keeps the base from being made.
void SetInstance(std::shared_ptr<AnalysisBase> backEnd);
/// Set when the manager starts.
bool EnableAnalysis();

/// The device's identifier, read once.
const std::string& UserID();
/// The first launch's date in UTC+8, "yyyyMMdd".
std::string RegisterTime();
/// The application version at the first launch.
std::string RegisterVersion();
/// Now in UTC+8, "yyyyMMdd-HHmmss".
std::string EventTime();
/// UserID, "_", RegisterTime, "+" and now in UTC, "yyyyMMdd-HHmmss".
std::string AnalysisUserID();

}  // namespace Zyn::Analysis::AnalysisManager
