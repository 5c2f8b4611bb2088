/*
 * Checks calendar arithmetic, week numbering, friendly date text and conversions between zones.
 * Most helpers depend only on their arguments, and the cases sit on boundaries such as birthdays,
 * the hours where a period changes, and the turn of the year. Helpers that ask for the present
 * read the global clock and zone, so tests of those call SetNow first. Week rules and time
 * patterns come from a CultureInfo, either passed in or set as the current one.
 */
#include "extensions/date_time_extension.h"

#include <gtest/gtest.h>

#include "core/time/clock.h"
#include "core/time/time_zone.h"

namespace Zyn::Extension {
namespace {

using Core::DateTime;
using Core::DayOfWeek;
using Core::TimeSpan;
using namespace DateTimeExtension;

/// Fixes the wall clock at a UTC reading and the zone at UTC+8.
void SetNow(const DateTime& utc) {
  // The tick count is copied into the source, so time stands still and every reading during a test
  // agrees.
  Core::Clock::SetSource([ticks = utc.Ticks()] { return ticks; });
  Core::TimeZone::SetFixedOffset(TimeSpan(8, 0, 0));
}

TEST(DateTimeExtension, AgesDaysAndPeriods) {
  // The day before the birthday still counts as 19; the age changes at midnight of the day itself.
  EXPECT_EQ(CalculateAge(DateTime(2000, 3, 15), DateTime(2020, 3, 14)), 19);
  EXPECT_EQ(CalculateAge(DateTime(2000, 3, 15), DateTime(2020, 3, 15, 0, 0, 0)), 20);
  // Half days go to the even number: 0.5 becomes 0 and 1.5 becomes 2. An earlier end date gives a
  // negative count.
  EXPECT_EQ(GetDays(DateTime(2024, 1, 1), DateTime(2024, 1, 1, 12, 0, 0)), 0);
  EXPECT_EQ(GetDays(DateTime(2024, 1, 1), DateTime(2024, 1, 2, 12, 0, 0)), 2);
  EXPECT_EQ(GetDays(DateTime(2024, 1, 2), DateTime(2024, 1, 1)), -1);
  struct Case {
    int hour, minute;
    const char* period;
  };
  // Each row sits on an edge: evening lasts from 18:00 through midnight until 1:59, morning starts
  // at 2:00 and afternoon at 12:00.
  for (const Case c : {Case{1, 59, "evening"}, {2, 0, "morning"}, {12, 0, "afternoon"}, {18, 0, "evening"}}) {
    EXPECT_EQ(GetPeriodOfDay(DateTime(2024, 1, 1, c.hour, c.minute, 0)), c.period) << c.hour;
  }
  EXPECT_EQ(GetTimestamp(DateTime(1970, 1, 1, 0, 0, 1)), 1000);
  // A reading just before the epoch gives 0, not -1.
  EXPECT_EQ(GetTimestamp(DateTime(1970, 1, 1).AddTicks(-5000)), 0);
  EXPECT_TRUE(IsTimeEqual(DateTime(2020, 1, 1, 5, 6, 7), DateTime(2021, 2, 2, 5, 6, 7)));
  EXPECT_TRUE(IsBefore(DateTime(2020, 1, 1), DateTime(2020, 1, 2)));
}

TEST(DateTimeExtension, WeeksAndMonths) {
  CultureInfo monday;
  monday.firstDayOfWeek = DayOfWeek::Monday;
  const DateTime wednesday(2024, 1, 3, 15, 30, 0);
  // Moving within the week keeps the time of day, here 15:30.
  EXPECT_EQ(GetFirstDayOfWeek(wednesday, monday), DateTime(2024, 1, 1, 15, 30, 0));
  EXPECT_EQ(GetLastDayOfWeek(wednesday, monday), DateTime(2024, 1, 7, 15, 30, 0));
  EXPECT_EQ(GetFirstDayOfWeek(wednesday), DateTime(2023, 12, 31, 15, 30, 0));  // the invariant week starts on Sunday
  EXPECT_EQ(GetWeeksWeekday(wednesday, DayOfWeek::Friday, monday), DateTime(2024, 1, 5, 15, 30, 0));
  const DateTime friday(2024, 1, 5);
  // A date that already falls on the wanted weekday is returned as it is, not moved on by a week.
  EXPECT_EQ(GetNextWeekday(friday, DayOfWeek::Friday), friday);
  EXPECT_EQ(GetPreviousWeekday(friday, DayOfWeek::Saturday), DateTime(2023, 12, 30));
  EXPECT_TRUE(IsWeekend(DateTime(2024, 1, 6)));
  EXPECT_TRUE(IsWorkDay(friday));

  EXPECT_EQ(GetCountDaysOfMonth(DateTime(2024, 2, 10)), 29);
  EXPECT_EQ(GetCountDaysOfMonth(DateTime(2023, 1, 31)), 31);
  // Unlike the week helpers, this one drops the time of day and returns midnight.
  EXPECT_EQ(GetLastDayOfMonth(DateTime(2024, 2, 10, 9, 0, 0)), DateTime(2024, 2, 29));
  // With a weekday given, the result is the first or last such day within the month, here the
  // Mondays February 5 and 26.
  EXPECT_EQ(GetFirstDayOfMonth(DateTime(2024, 2, 10), DayOfWeek::Monday), DateTime(2024, 2, 5));
  EXPECT_EQ(GetLastDayOfMonth(DateTime(2024, 2, 10), DayOfWeek::Monday), DateTime(2024, 2, 26));

  CultureInfo iso;
  iso.firstDayOfWeek = DayOfWeek::Monday;
  iso.calendarWeekRule = CalendarWeekRule::FirstFourDayWeek;
  CultureInfo full = iso;
  full.calendarWeekRule = CalendarWeekRule::FirstFullWeek;
  struct Case {
    DateTime date;
    int firstDay, fourDay, fullWeek;
  };
  // January 1, 2021 is a Friday. Its Monday week has only three days in 2021, so the four day rule
  // counts it as week 53 of 2020, and the full week rule as 52, counting from January 6, 2020.
  // December 30, 2024 keeps the number 53 and does not become week 1 of 2025.
  for (const Case& c : {Case{DateTime(2021, 1, 1), 1, 53, 52},
                        {DateTime(2021, 1, 4), 2, 1, 1},
                        {DateTime(2024, 12, 30), 53, 53, 53},
                        {DateTime(2024, 6, 15), 24, 24, 24}}) {
    EXPECT_EQ(GetWeekOfYear(c.date), c.firstDay) << c.date.ToString();
    EXPECT_EQ(GetWeekOfYear(c.date, iso), c.fourDay) << c.date.ToString();
    EXPECT_EQ(GetWeekOfYear(c.date, full), c.fullWeek) << c.date.ToString();
  }
}

TEST(DateTimeExtension, EasterIsADate) {
  EXPECT_TRUE(IsEaster(DateTime(2024, 3, 31)));
  EXPECT_TRUE(IsEaster(DateTime(2024, 3, 31, 10, 0, 0)));
  EXPECT_TRUE(IsEaster(DateTime(2025, 4, 20)));
  // March 22 is the earliest date on which Easter can fall.
  EXPECT_TRUE(IsEaster(DateTime(1818, 3, 22)));
  EXPECT_FALSE(IsEaster(DateTime(2024, 4, 1)));
}

TEST(DateTimeExtension, TodayAndFriendlyText) {
  SetNow(DateTime(2024, 5, 10, 2, 0, 0, Core::DateTimeKind::Utc));  // 10:00 on Friday May 10 locally
  EXPECT_TRUE(IsToday(DateTime(2024, 5, 10, 23, 0, 0)));
  EXPECT_FALSE(IsToday(DateTime(2024, 5, 9)));
  EXPECT_DOUBLE_EQ(UtcOffset(), 8.0);
  EXPECT_EQ(ToFriendlyDateString(DateTime(2024, 5, 10, 9, 5, 0)), "Today at 09:05");
  EXPECT_EQ(ToFriendlyDateString(DateTime(2024, 5, 9, 9, 5, 0)), "Yesterday at 09:05");
  // May 6, four days back, and May 12, two days ahead, are both named by weekday; May 4, six days
  // back, gets the full date.
  EXPECT_EQ(ToFriendlyDateString(DateTime(2024, 5, 6, 21, 0, 0)), "Monday at 21:00");
  EXPECT_EQ(ToFriendlyDateString(DateTime(2024, 5, 12)), "Sunday at 00:00");
  EXPECT_EQ(ToFriendlyDateString(DateTime(2024, 5, 4, 7, 0, 0)), "May 04, 2024 at 07:00");
  CultureInfo twelveHours;
  twelveHours.shortTimePattern = "h:mm tt";
  // This replaces the culture for all later calls, so it must come after the checks that expect
  // the 24 hour pattern.
  CultureInfo::SetCurrent(twelveHours);
  EXPECT_EQ(ToFriendlyDateString(DateTime(2024, 5, 10, 21, 5, 0)), "Today at 9:05 pm");
}

TEST(DateTimeOffsetExtension, ConvertsBetweenZones) {
  SetNow(DateTime(2024, 5, 10, 2, 0, 0, Core::DateTimeKind::Utc));
  // Local 08:00 at UTC+8 is 00:00 UTC, and the result is given with a zero offset.
  const DateTimeOffset utc = ToDateTimeOffset(DateTime(2024, 5, 10, 8, 0, 0, Core::DateTimeKind::Local));
  EXPECT_EQ(utc.dateTime, DateTime(2024, 5, 10, 0, 0, 0));
  EXPECT_EQ(utc.offset, TimeSpan());
  // A zone is just a function from a date to its offset. Midnight at -5 is 05:00 UTC, and in the
  // other direction 00:00 UTC becomes 19:00 of the day before.
  const TimeZoneInfo minusFive = [](DateTime) { return TimeSpan(-5, 0, 0); };
  EXPECT_EQ(ToDateTimeOffset(DateTime(2024, 5, 10), minusFive).dateTime, DateTime(2024, 5, 10, 5, 0, 0));
  EXPECT_EQ(DateTimeOffsetExtension::ToLocalDateTime(utc), DateTime(2024, 5, 10, 8, 0, 0));
  EXPECT_EQ(DateTimeOffsetExtension::ToLocalDateTime(utc, minusFive), DateTime(2024, 5, 9, 19, 0, 0));
  // The value's own date is compared with the local date. Turned into local time it would be noon
  // on May 11 and no longer today.
  EXPECT_TRUE(DateTimeOffsetExtension::IsToday({DateTime(2024, 5, 10, 23, 0, 0), TimeSpan(-5, 0, 0)}));
}

}  // namespace
}  // namespace Zyn::Extension
