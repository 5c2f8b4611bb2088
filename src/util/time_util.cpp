/*
 * Reads the clock and converts between date-times and Unix stamps. UseUtcTime is the one shared
 * state; it is read at each call, so a change takes effect at once. Both stamp widths go through
 * one helper that subtracts an epoch in ticks and divides by the ticks of the unit. The way back
 * from a stamp ignores the flag and adds to the local epoch, so it undoes the local form.
 */
#include "util/time_util.h"

#include <algorithm>

#include "core/time/time_span.h"

namespace Zyn::Util::TimeUtil {

bool UseUtcTime = false;

namespace {

// The local wall-clock reading of the Unix epoch.
DateTime LocalEpoch() { return DateTime::UnixEpoch().ToLocalTime(); }

int64_t Since(DateTime dt, bool isUtc, int64_t ticksPerUnit) {
  // In a zone that was at UTC+8 in 1970 the local epoch reads 08:00, so a local reading of 09:00
  // that day gives 3600 seconds.
  const int64_t ticks =
      isUtc ? dt.ToUniversalTime().Ticks() - DateTime::UnixEpochTicks : dt.Ticks() - LocalEpoch().Ticks();
  return ticks / ticksPerUnit;
}

}  // namespace

DateTime Now() { return UseUtcTime ? DateTime::UtcNow() : DateTime::Now(); }

DateTime StartTime() {
  const DateTime epoch(DateTime::UnixEpochTicks);
  return UseUtcTime ? epoch.ToUniversalTime() : epoch.ToLocalTime();
}

int64_t TimeStamp() { return UseUtcTime ? UtcTimeStamp() : LocalTimeStamp(); }
int64_t LocalTimeStamp() { return DateTime2TimeStamp(DateTime::Now(), false); }
// Passes the local time on purpose: the conversion to UTC happens in Since.
int64_t UtcTimeStamp() { return DateTime2TimeStamp(DateTime::Now(), true); }
int64_t DateTime2TimeStamp(DateTime dt, bool isUtc) { return Since(dt, isUtc, TimeSpan::TicksPerSecond); }

int64_t TimeStamp13() { return UseUtcTime ? UtcTimeStamp13() : LocalTimeStamp13(); }
int64_t LocalTimeStamp13() { return DateTime2TimeStamp13(DateTime::Now(), false); }
int64_t UtcTimeStamp13() { return DateTime2TimeStamp13(DateTime::Now(), true); }
int64_t DateTime2TimeStamp13(DateTime dt, bool isUtc) { return Since(dt, isUtc, TimeSpan::TicksPerMillisecond); }

DateTime TimeStamp2DateTime(int64_t timeStamp) {
  const DateTime epoch = LocalEpoch();
  // A millisecond stamp from about the first 115 days of 1970 is below the limit and is read as
  // seconds, as is any negative stamp.
  return timeStamp > 9'999'999'999 ? epoch.AddMillisecondsClamped(timeStamp) : epoch.AddSecondsClamped(timeStamp);
}

int Year() { return Now().Year(); }
int Month() { return Now().Month(); }
int Day() { return Now().Day(); }
int Hour() { return Now().Hour(); }
int Minute() { return Now().Minute(); }
int Second() { return Now().Second(); }
int Millisecond() { return Now().Millisecond(); }

int64_t GetSecondsToNextHour(int hour) {
  hour = std::clamp(hour, 0, 23);
  DateTime day = Now();
  // An hour already reached means tomorrow's: at 14:30, hour 14 gives 84600 seconds and hour 15
  // gives 1800.
  if (day.Hour() >= hour) day = day.AddDays(1);
  const DateTime target = day.Date().AddHours(hour);
  return (target - Now()).Ticks() / TimeSpan::TicksPerSecond;
}

// The current hour is never below 0, so this takes the branch for tomorrow and counts to the
// coming midnight.
int64_t GetSecondsToNextDay() { return GetSecondsToNextHour(0); }

}  // namespace Zyn::Util::TimeUtil
