/*
 * Answers calendar questions by plain arithmetic on clock readings and keeps no state of its own.
 * Searches for a weekday all go through StepTo, so the week and month boundaries differ only in
 * where they start and which way they walk. Week numbers come from one of two formulas, chosen by
 * the culture's rule. Conversions between zones look offsets up by UTC instant, which makes the
 * way from local to UTC the harder one.
 */
#include "extensions/date_time_extension.h"

#include <cmath>
#include <limits>

#include "core/errors.h"
#include "extensions/t_extension.h"
#include "extensions/unicode.h"

namespace Zyn::Extension::DateTimeExtension {
namespace {

using Core::DateTime;
using Core::DateTimeKind;
using Core::DayOfWeek;
using Core::TimeSpan;

/// Steps one day at a time from `start`, at most six steps, to the first day with `weekday`.
DateTime StepTo(const DateTime& start, DayOfWeek weekday, int direction) {
  DateTime day = start;
  // The start itself counts, so a day that already matches is returned unchanged. Six steps reach
  // every other weekday.
  for (int step = 0; step < 6 && day.DayOfWeek() != weekday; ++step) day = day.AddDays(direction);
  return day;
}

// `fullDays` is how many days the week holding January 1 needs in the year to count as week 1. For
// 2021-01-01, a Friday, with Monday first and 4 days needed, the offset is 3, so the day falls at
// -3 and is numbered from 2020-12-31, which gives week 53.
int WeekOfYearFullDays(const DateTime& time, int firstDayOfWeek, int fullDays) {
  const int dayOfYear = time.DayOfYear() - 1;
  const int dayForJan1 = static_cast<int>(time.DayOfWeek()) - dayOfYear % 7;
  // Days from January 1 to the first week start, 0 to 6. `dayForJan1` can be as low as -6, and
  // adding 14 keeps the remainder from going negative.
  int offset = (firstDayOfWeek - dayForJan1 + 14) % 7;
  if (offset != 0 && offset >= fullDays) offset -= 7;
  const int day = dayOfYear - offset;
  if (day >= 0) return day / 7 + 1;
  // The day belongs to the last week of the year before.
  if (time.Year() == 1) return 1;
  // Steps to December 31 of the year before. That day lies far beyond any offset, so the recursion
  // goes one level deep.
  return WeekOfYearFullDays(time.AddDays(-(dayOfYear + 1)), firstDayOfWeek, fullDays);
}

}  // namespace

DateTime Date1970() { return DateTime(1970, 1, 1); }

double UtcOffset() {
  const DateTime local = DateTime::Now();
  const DateTime utc = DateTime::UtcNow();
  return (local - utc).TotalHours();
}

int CalculateAge(const DateTime& dateTime, const DateTime& currentDateTime) {
  int years = currentDateTime.Year() - dateTime.Year();
  // The year counts only once its month and day are reached: from 2000-02-29, 2021-02-28 gives 20
  // and 2021-03-01 gives 21.
  if (currentDateTime.Month() < dateTime.Month() ||
      (currentDateTime.Month() == dateTime.Month() && currentDateTime.Day() < dateTime.Day())) {
    --years;
  }
  return years;
}

int GetDays(const DateTime& dateTime, const DateTime& toDate) {
  const double days = std::nearbyint((toDate - dateTime).TotalDays());
  // Checked before the cast, because converting a double outside the range of int is undefined
  // behaviour.
  if (days > std::numeric_limits<int>::max() || days < std::numeric_limits<int>::min()) {
    throw Core::OverflowError("The day count does not fit an int.");
  }
  return static_cast<int>(days);
}

std::string GetPeriodOfDay(const DateTime& dateTime) {
  // The tests run in rising order, each relying on the earlier ones having failed.
  const int hour = dateTime.Hour();
  if (hour < EveningEnds) return "evening";
  if (hour < MorningEnds) return "morning";
  if (hour < AfternoonEnds) return "afternoon";
  return "evening";
}

bool IsToday(const DateTime& dateTime) { return dateTime.Date() == DateTime::Today(); }

DateTime Tomorrow(const DateTime& dateTime) { return dateTime.AddDays(1); }
DateTime Yesterday(const DateTime& dateTime) { return dateTime.AddDays(-1); }

DateTime GetFirstDayOfWeek(const DateTime& dateTime, const CultureInfo& cultureInfo) {
  return StepTo(dateTime, cultureInfo.firstDayOfWeek, -1);
}

DateTime GetLastDayOfWeek(const DateTime& dateTime, const CultureInfo& cultureInfo) {
  return GetFirstDayOfWeek(dateTime, cultureInfo).AddDays(6);
}

DateTime GetWeeksWeekday(const DateTime& dateTime, DayOfWeek weekday, const CultureInfo& cultureInfo) {
  // Walking forward from the week's first day takes at most six steps, so the result cannot leave
  // that week.
  return GetNextWeekday(GetFirstDayOfWeek(dateTime, cultureInfo), weekday);
}

DateTime GetNextWeekday(const DateTime& dateTime, DayOfWeek weekday) { return StepTo(dateTime, weekday, 1); }
DateTime GetPreviousWeekday(const DateTime& dateTime, DayOfWeek weekday) { return StepTo(dateTime, weekday, -1); }

bool IsWeekend(const DateTime& dateTime) {
  return TExtension::EqualsAny(dateTime.DayOfWeek(), {DayOfWeek::Saturday, DayOfWeek::Sunday});
}

bool IsWorkDay(const DateTime& dateTime) { return !IsWeekend(dateTime); }

int GetWeekOfYear(const DateTime& dateTime, const CultureInfo& cultureInfo) {
  const int first = static_cast<int>(cultureInfo.firstDayOfWeek);
  switch (cultureInfo.calendarWeekRule) {
    case CalendarWeekRule::FirstDay: {
      const int dayOfYear = dateTime.DayOfYear() - 1;
      const int dayForJan1 = static_cast<int>(dateTime.DayOfWeek()) - dayOfYear % 7;
      // Days of the first week that lie before January 1. With Sunday first, 2021-01-01 is a
      // Friday and the offset is 5, so January 2 gives (1 + 5) / 7 + 1 = 1 and January 3 gives 2.
      const int offset = (dayForJan1 - first + 14) % 7;
      return (dayOfYear + offset) / 7 + 1;
    }
    // The offset never exceeds 6, so with 7 a partial first week never counts.
    case CalendarWeekRule::FirstFullWeek: return WeekOfYearFullDays(dateTime, first, 7);
    case CalendarWeekRule::FirstFourDayWeek: return WeekOfYearFullDays(dateTime, first, 4);
  }
  throw Core::ArgumentOutOfRangeError("Unknown week rule.", "cultureInfo");
}

int GetCountDaysOfMonth(const DateTime& dateTime) { return DateTime::DaysInMonth(dateTime.Year(), dateTime.Month()); }

DateTime GetFirstDayOfMonth(const DateTime& dateTime) { return DateTime(dateTime.Year(), dateTime.Month(), 1); }

DateTime GetFirstDayOfMonth(const DateTime& dateTime, DayOfWeek dayOfWeek) {
  return StepTo(GetFirstDayOfMonth(dateTime), dayOfWeek, 1);
}

DateTime GetLastDayOfMonth(const DateTime& dateTime) {
  return DateTime(dateTime.Year(), dateTime.Month(), GetCountDaysOfMonth(dateTime));
}

DateTime GetLastDayOfMonth(const DateTime& dateTime, DayOfWeek dayOfWeek) {
  return StepTo(GetLastDayOfMonth(dateTime), dayOfWeek, -1);
}

int64_t GetTimestamp(const DateTime& datetime) {
  // The cast truncates: 15000 ticks after 1970 give 1, and 15000 before give -1.
  return static_cast<int64_t>(static_cast<double>((datetime - Date1970()).Ticks()) * 0.0001);
}

bool IsDateEqual(const DateTime& dateTime, const DateTime& dateToCompare) {
  return dateTime.Date() == dateToCompare.Date();
}

bool IsTimeEqual(const DateTime& dateTime, const DateTime& timeToCompare) {
  return dateTime.TimeOfDay() == timeToCompare.TimeOfDay();
}

bool IsBefore(const DateTime& dateTime, const DateTime& other) { return dateTime < other; }
bool IsAfter(const DateTime& dateTime, const DateTime& other) { return dateTime > other; }

DateTimeOffset ToDateTimeOffset(const DateTime& dateTime, const TimeZoneInfo& localTimeZone) {
  const DateTime reading = dateTime.SpecifyKind(DateTimeKind::Unspecified);
  TimeSpan offset;
  if (!localTimeZone) {
    offset = Core::TimeZone::LocalOffset(reading);
  } else {
    // The zone's offset at the instant that the reading names: a first guess, then the offset at that guess.
    const TimeSpan guess = localTimeZone(DateTime(reading.Ticks(), DateTimeKind::Utc));
    // The second lookup matters near a change of offset. If a zone goes from -5 to -4 hours at
    // 07:00 UTC, a reading of 03:30 that day first finds -5, then looks at 08:30 UTC and finds -4,
    // giving 07:30 UTC.
    offset = localTimeZone(DateTime::FromTicksClamped(reading.Ticks() - guess.Ticks(), DateTimeKind::Utc));
  }
  return {DateTime(reading.Ticks() - offset.Ticks(), DateTimeKind::Utc), TimeSpan()};
}

bool IsEaster(const DateTime& dateTime) {
  const int year = dateTime.Year();
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  // `h` places the spring full moon in days after March 21 and `l` leads on to the Sunday after
  // it. For 2024, h = 4, l = 5 and m = 0, so 123 / 31 = 3 and 123 % 31 + 1 = 31: March 31.
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  // The 32 keeps the operand from going negative, as `h` is at most 29 and `k` at most 3.
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return dateTime.Month() == month && dateTime.Day() == day;
}

std::string ToFriendlyDateString(const DateTime& dateTime, const CultureInfo&) {
  const DateTime date = dateTime.Date();
  const DateTime today = DateTime::Today();
  std::string word;
  if (date == today) {
    word = "Today";
  } else if (date == today.AddDays(-1)) {
    word = "Yesterday";
  } else if (date > today.AddDays(-6)) {
    word = dateTime.ToString("dddd");
  } else {
    word = dateTime.ToString("MMMM dd, yyyy");
  }
  // Only the time is lowered; the day word keeps its capital.
  return word + " at " + Unicode::ToLower(dateTime.ToString(CultureInfo::Current().shortTimePattern));
}

}  // namespace Zyn::Extension::DateTimeExtension

namespace Zyn::Extension::DateTimeOffsetExtension {

bool IsToday(const DateTimeOffset& dateTimeOffset) { return DateTimeExtension::IsToday(dateTimeOffset.dateTime); }

Core::DateTime ToLocalDateTime(const DateTimeOffset& dateTimeOffset, const TimeZoneInfo& localTimeZone) {
  const Core::DateTime utc = dateTimeOffset.UtcDateTime();
  // The instant is already known in UTC, so one lookup is enough.
  const Core::TimeSpan offset = localTimeZone ? localTimeZone(utc) : Core::TimeZone::UtcOffset(utc);
  return Core::DateTime(utc.Ticks() + offset.Ticks());
}

}  // namespace Zyn::Extension::DateTimeOffsetExtension
