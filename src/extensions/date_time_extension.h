#pragma once

// Helpers on calendar date-times: ages, day counts, periods of the day, week and month boundaries, weekdays, a
// millisecond time stamp, Easter and a friendly text. They work on the clock reading alone and keep its kind, except
// `ToDateTimeOffset`, which converts from a zone. Results built from a year, month and day are of unspecified kind
// at 00:00; those made by adding days keep the time of day and kind. "Today" is the device's local date.

#include <cstdint>
#include <string>

#include "core/time/date_time.h"
#include "extensions/culture_info.h"
#include "extensions/date_time_offset.h"

namespace Zyn::Extension::DateTimeExtension {

/// The hours at which the periods of the day end: evening (from 18) runs past midnight to 2.
inline constexpr int EveningEnds = 2;
inline constexpr int MorningEnds = 12;
inline constexpr int AfternoonEnds = 18;

/// 1970-01-01 00:00, of unspecified kind.
Core::DateTime Date1970();

/// The local clock minus the UTC clock now, in hours.
double UtcOffset();

/// Whole years from `dateTime` to `currentDateTime`; times of day play no part.
int CalculateAge(const Core::DateTime& dateTime, const Core::DateTime& currentDateTime);
/// (`toDate` - `dateTime`) in days, to the nearest whole day with halves to even; OverflowError beyond an int.
int GetDays(const Core::DateTime& dateTime, const Core::DateTime& toDate);
/// "evening" for hours 0 and 1 and from 18, "morning" from 2, "afternoon" from 12.
std::string GetPeriodOfDay(const Core::DateTime& dateTime);
bool IsToday(const Core::DateTime& dateTime);
Core::DateTime Tomorrow(const Core::DateTime& dateTime);
Core::DateTime Yesterday(const Core::DateTime& dateTime);

/// The latest day on or before `dateTime` that is the culture's first day of the week; time of day kept.
Core::DateTime GetFirstDayOfWeek(const Core::DateTime& dateTime,
                                 const CultureInfo& cultureInfo = CultureInfo::Current());
/// `GetFirstDayOfWeek` plus 6 days.
Core::DateTime GetLastDayOfWeek(const Core::DateTime& dateTime,
                                const CultureInfo& cultureInfo = CultureInfo::Current());
/// The given weekday within the culture's week of `dateTime`.
Core::DateTime GetWeeksWeekday(const Core::DateTime& dateTime, Core::DayOfWeek weekday,
                               const CultureInfo& cultureInfo = CultureInfo::Current());
/// The first day on or after `dateTime` (the last on or before it) with that weekday.
Core::DateTime GetNextWeekday(const Core::DateTime& dateTime, Core::DayOfWeek weekday);
Core::DateTime GetPreviousWeekday(const Core::DateTime& dateTime, Core::DayOfWeek weekday);
/// Saturday or Sunday.
bool IsWeekend(const Core::DateTime& dateTime);
bool IsWorkDay(const Core::DateTime& dateTime);
/// The week number of `dateTime` under the culture's week rule and first day of the week.
int GetWeekOfYear(const Core::DateTime& dateTime, const CultureInfo& cultureInfo = CultureInfo::Current());

int GetCountDaysOfMonth(const Core::DateTime& dateTime);
Core::DateTime GetFirstDayOfMonth(const Core::DateTime& dateTime);
/// The first day of the month with that weekday, at 00:00.
Core::DateTime GetFirstDayOfMonth(const Core::DateTime& dateTime, Core::DayOfWeek dayOfWeek);
Core::DateTime GetLastDayOfMonth(const Core::DateTime& dateTime);
/// The last day of the month with that weekday, at 00:00.
Core::DateTime GetLastDayOfMonth(const Core::DateTime& dateTime, Core::DayOfWeek dayOfWeek);

/// Whole milliseconds from `Date1970` to the reading, the fraction dropped toward zero: a local reading counts from
/// 1970-01-01 00:00 local time, a UTC one from the Unix epoch.
int64_t GetTimestamp(const Core::DateTime& datetime);
bool IsDateEqual(const Core::DateTime& dateTime, const Core::DateTime& dateToCompare);
/// The times of day are equal to the tick.
bool IsTimeEqual(const Core::DateTime& dateTime, const Core::DateTime& timeToCompare);
bool IsBefore(const Core::DateTime& dateTime, const Core::DateTime& other);
bool IsAfter(const Core::DateTime& dateTime, const Core::DateTime& other);

/// The reading taken as clock time in `localTimeZone` (the device's zone when empty), as that instant in UTC with
/// offset 0.
DateTimeOffset ToDateTimeOffset(const Core::DateTime& dateTime, const TimeZoneInfo& localTimeZone = {});
/// Whether the date is Easter Sunday of its year (Gregorian computus), whatever the time of day.
bool IsEaster(const Core::DateTime& dateTime);
/// "Today", "Yesterday", the weekday name within the last six days (and for days to come), else "MMMM dd, yyyy";
/// then " at " and the time in the device's short time pattern, in lower case.
std::string ToFriendlyDateString(const Core::DateTime& dateTime,
                                 const CultureInfo& cultureInfo = CultureInfo::Current());

}  // namespace Zyn::Extension::DateTimeExtension

namespace Zyn::Extension::DateTimeOffsetExtension {

/// Whether the date of its own clock reading is today.
bool IsToday(const DateTimeOffset& dateTimeOffset);
/// The same instant as clock time in `localTimeZone` (the device's zone when empty), of unspecified kind.
Core::DateTime ToLocalDateTime(const DateTimeOffset& dateTimeOffset, const TimeZoneInfo& localTimeZone = {});

}  // namespace Zyn::Extension::DateTimeOffsetExtension
