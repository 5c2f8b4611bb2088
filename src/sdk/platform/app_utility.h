#pragma once

// Small static utilities of the platform layer: the application version as a number, tolerant float comparisons, a
// saturating sum and Unix seconds against local date-times. "Local" takes the epoch into local time with the time
// zone's present offset, once per call, and adds or takes the seconds there. Main thread only.

#include <cstdint>
#include <string_view>

#include "core/time/date_time.h"
#include "ui/common/system_language.h"

namespace AppUtility {

/// The device's system language.
SystemLanguage GetSystemLanguage();
/// The version with every "." removed, as a whole number (1.2.3 gives 123); 0 when that is no number.
int GetAppVersion();
/// The same for a version text.
int ParseAppVersion(std::string_view version);
/// a > b, and a not approximately b (relative tolerance 1e-6).
bool LargeThan(float a, float b);
bool LessThan(float a, float b);
/// For a, b >= 0: a + b, or the largest 64-bit value when the sum would exceed it.
int64_t Plus(int64_t a, int64_t b);
/// The local date-time of a Unix time in seconds.
Core::DateTime GetDateTime(int64_t timeStamp);
/// The Unix time in whole seconds (truncated toward zero) of a local date-time.
int64_t GetTimeStamp(const Core::DateTime& dateTime);
/// Whether the local date of a Unix time is today's.
bool IsToday(int64_t time);
/// Does nothing.
inline void ToggleAcceptedGdpr() {}

}  // namespace AppUtility
