/*
 * Pins down the calendar fields, range limits and arithmetic of DateTime. Values are built from
 * calendar parts, moved by spans, months or fractional amounts, and compared with values built
 * directly. Equality looks at the time alone, so the tests that care about the kind check it
 * separately. Results outside the years 1 to 9999 raise an error, except in the clamped calls,
 * which stop at the nearest end.
 */
#include "core/time/date_time.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/errors.h"

namespace Core {
namespace {

TEST(DateTime, CalendarFields) {
  struct Case {
    int year, month, day;
    DayOfWeek weekday;
    // Day 60 tells the century rule apart: it is 1 March in 1900 (31 + 28 + 1) but 29 February in
    // 2000 (31 + 29).
    int dayOfYear;
  } cases[] = {
      {1, 1, 1, DayOfWeek::Monday, 1},        {1600, 12, 31, DayOfWeek::Sunday, 366},
      {1900, 3, 1, DayOfWeek::Thursday, 60},  {1970, 1, 1, DayOfWeek::Thursday, 1},
      {2000, 2, 29, DayOfWeek::Tuesday, 60},  {2024, 12, 31, DayOfWeek::Tuesday, 366},
      {2023, 12, 31, DayOfWeek::Sunday, 365}, {9999, 12, 31, DayOfWeek::Friday, 365},
  };
  for (const Case& c : cases) {
    DateTime date(c.year, c.month, c.day, 13, 14, 15, 16);
    EXPECT_EQ(date.Year(), c.year);
    EXPECT_EQ(date.Month(), c.month);
    EXPECT_EQ(date.Day(), c.day);
    EXPECT_EQ(date.DayOfWeek(), c.weekday) << c.year;
    EXPECT_EQ(date.DayOfYear(), c.dayOfYear) << c.year;
    EXPECT_EQ(date.Hour() * 10000 + date.Minute() * 100 + date.Second(), 131415);
    EXPECT_EQ(date.Millisecond(), 16);
    EXPECT_EQ(date.Date(), DateTime(c.year, c.month, c.day));
    EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 13, 14, 15, 16));
  }
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  // The maximum is the last tick of the last day, not its midnight or its last whole second.
  EXPECT_EQ(DateTime(9999, 12, 31).AddTicks(TimeSpan::TicksPerDay - 1), DateTime::MaxValue());
}

TEST(DateTime, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2023));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 1), 31);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
  EXPECT_THROW(DateTime::DaysInMonth(2023, 13), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeError);
  EXPECT_NO_THROW(DateTime(2024, 2, 29));
}

TEST(DateTime, RangeEndsRaise) {
  EXPECT_THROW(DateTime(0, 12, 31), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime::MinValue().AddTicks(-1), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime::MinValue() + TimeSpan::MaxValue(), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(9999, 6, 1).AddYears(1), ArgumentOutOfRangeError);
  // Six months before June of year 1 is December of year 0, which the calendar doesn't have.
  EXPECT_THROW(DateTime(1, 6, 1).AddMonths(-6), ArgumentOutOfRangeError);
  // NaN compares false with both limits, so a plain range comparison wouldn't catch it; it must
  // raise the same error as a value that is too large.
  EXPECT_THROW(DateTime(2024, 1, 1).AddDays(std::nan("")), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(2024, 1, 1).AddSeconds(1e300), ArgumentOutOfRangeError);

  // The clamped calls take whole counts and must cope with the extremes of int64, where scaling to
  // ticks would overflow. An amount that stays in range is added as usual: 86400 seconds give the
  // next day.
  EXPECT_EQ(DateTime(2024, 1, 1).AddMillisecondsClamped(INT64_MAX), DateTime::MaxValue());
  EXPECT_EQ(DateTime(2024, 1, 1).AddSecondsClamped(INT64_MIN), DateTime::MinValue());
  EXPECT_EQ(DateTime(2024, 1, 1).AddSecondsClamped(86400), DateTime(2024, 1, 2));
  EXPECT_EQ(DateTime::FromTicksClamped(-5), DateTime::MinValue());
}

TEST(DateTime, AddMonthsKeepsTheTimeAndClampsTheDay) {
  struct Case {
    DateTime from;
    int months;
    DateTime to;
  } cases[] = {
      {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},    {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
      {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},   {DateTime(2023, 12, 15), 1, DateTime(2024, 1, 15)},
      {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)}, {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
      {DateTime(2024, 5, 31), -12, DateTime(2023, 5, 31)},  {DateTime(2024, 12, 1), -12, DateTime(2023, 12, 1)},
  };
  for (const Case& c : cases) {
    // The time of day and the Utc kind are put on before the move, so the checks below show that
    // both survive it. The day is cut to the length of the target month: 31 January plus 1 month
    // gives 29 February in 2024 and 28 February in 2023.
    DateTime moved = (c.from + TimeSpan(7, 8, 9)).SpecifyKind(DateTimeKind::Utc).AddMonths(c.months);
    EXPECT_EQ(moved, c.to + TimeSpan(7, 8, 9)) << c.months;
    EXPECT_EQ(moved.Kind(), DateTimeKind::Utc);
  }
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-4), DateTime(2020, 2, 29));
}

TEST(DateTime, ArithmeticIgnoresTheKind) {
  DateTime start(2024, 3, 9, 22, 0, 0, DateTimeKind::Local);
  DateTime later = start.AddHours(3.5);
  EXPECT_EQ(later, DateTime(2024, 3, 10, 1, 30, 0));  // equal although the kinds differ
  EXPECT_EQ(later.Kind(), DateTimeKind::Local);
  EXPECT_EQ(later - start, TimeSpan::FromMinutes(210));
  EXPECT_LT(start, later);
  // A quarter day counts as 6 hours, so the step is 30 hours back from 22:00 on the 9th.
  EXPECT_EQ(start.AddDays(-1.25), DateTime(2024, 3, 8, 16, 0, 0));
  // A tick is 100 ns, so half a millisecond is 5000 ticks; the fraction must not be rounded to
  // whole milliseconds first.
  EXPECT_EQ(start.AddMilliseconds(0.5).Ticks() - start.Ticks(), 5000);
  EXPECT_EQ(start.AddSeconds(-0.5).AddMinutes(1), DateTime(2024, 3, 9, 22, 0, 59, 500));
  EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0) - DateTime(2024, 1, 2), TimeSpan::FromHours(-12));
}

}  // namespace
}  // namespace Core
