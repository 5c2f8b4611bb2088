#pragma once

// Clock functions with Unix time stamps in seconds (10 digits) and milliseconds (13 digits).
//
// The local forms count from the local wall-clock reading of 1970-01-01 00:00 UTC, so they are Unix time wherever the
// zone's offset now equals its offset at the epoch. The UTC forms are Unix time. The clock and the time zone are the
// engine's, so a test can set them. Main thread only.

#include <cstdint>

#include "core/time/date_time.h"
#include "extensions/zyn.h"

namespace Zyn::Util::TimeUtil {

/// When true, Now, StartTime, the components and TimeStamp work on UTC; local time otherwise (the default).
extern bool UseUtcTime;

inline constexpr int64_t SecondsForOneMinute = 60;
inline constexpr int64_t SecondsForOneHour = 3600;
inline constexpr int64_t SecondsForOneDay = SecondsForOneHour * 24;
inline constexpr int64_t SecondsForOneYear = SecondsForOneDay * 365;

DateTime Now();
/// 1970-01-01 00:00 read as UTC, converted to local time (or kept as UTC with UseUtcTime).
DateTime StartTime();

/// UtcTimeStamp with UseUtcTime, else LocalTimeStamp.
int64_t TimeStamp();
int64_t LocalTimeStamp();
int64_t UtcTimeStamp();
/// Whole seconds from the epoch, truncated toward zero. With `isUtc` the date-time is converted to UTC and counted
/// from 1970-01-01 00:00 UTC; otherwise its reading is counted from the local reading of the epoch.
int64_t DateTime2TimeStamp(DateTime dt, bool isUtc = false);

int64_t TimeStamp13();
int64_t LocalTimeStamp13();
int64_t UtcTimeStamp13();
/// The same in whole milliseconds.
int64_t DateTime2TimeStamp13(DateTime dt, bool isUtc = false);

/// A stamp of more than ten digits counts milliseconds, any other seconds; the result reads local wall-clock time.
DateTime TimeStamp2DateTime(int64_t timeStamp);

int Year();
int Month();
int Day();
int Hour();
int Minute();
int Second();
int Millisecond();

/// Whole seconds from now until the clock next reads `hour`:00:00; `hour` is clamped to 0..23.
int64_t GetSecondsToNextHour(int hour);
int64_t GetSecondsToNextDay();

}  // namespace Zyn::Util::TimeUtil
