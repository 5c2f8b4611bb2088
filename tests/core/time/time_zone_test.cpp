/*
 * Checks Unix time counts and the conversion between UTC and local time. The offset comes from a
 * fixed value, an installed function or the system zone chosen by TZ, and the current time comes
 * from a replaceable clock source. These settings belong to the process rather than to a DateTime,
 * so each test sets up the zone it relies on, and those that install a source remove it at the
 * end. The kind of a value decides whether a conversion moves it.
 */
#include "core/time/time_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/errors.h"
#include "core/time/clock.h"

namespace Core {
namespace {

const TimeSpan EightHours = TimeSpan::FromHours(8);

TEST(UnixTime, CountsFromTheEpochInUtc) {
  // The last two rows are the first and last whole seconds of the DateTime range.
  struct Case {
    int64_t seconds;
    DateTime utc;
  } cases[] = {
      {0, DateTime(1970, 1, 1)},
      {-1, DateTime(1969, 12, 31, 23, 59, 59)},
      {1'700'000'000, DateTime(2023, 11, 14, 22, 13, 20)},
      {9'999'999'999, DateTime(2286, 11, 20, 17, 46, 39)},
      {-62'135'596'800, DateTime::MinValue()},
      {253'402'300'799, DateTime(9999, 12, 31, 23, 59, 59)},
  };
  for (const Case& c : cases) {
    DateTime value = DateTime::FromUnixSeconds(c.seconds);
    EXPECT_EQ(value, c.utc) << c.seconds;
    EXPECT_EQ(value.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(value.ToUnixSeconds(), c.seconds);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(c.seconds * 1000), c.utc);
    EXPECT_EQ(value.ToUnixMilliseconds(), c.seconds * 1000);
  }
  // The size of a count never changes its unit: as seconds this number would fall in 2286, but as
  // milliseconds it is 115 days, 17:46:40.
  EXPECT_EQ(DateTime::FromUnixMilliseconds(10'000'000'000), DateTime(1970, 4, 26, 17, 46, 40));

  // Truncation toward zero on both sides of the epoch.
  DateTime justBefore = DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddTicks(9'995'000);
  // The value lies half a millisecond before the epoch, so it counts as 0, where rounding down
  // would give -1. One second earlier, -1.0005 seconds gives -1.
  EXPECT_EQ(justBefore.ToUnixMilliseconds(), 0);
  EXPECT_EQ(justBefore.AddSeconds(-1).ToUnixSeconds(), -1);
  EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, 999, DateTimeKind::Utc).ToUnixSeconds(), 1);
}

TEST(UnixTime, OutOfRangeRaisesOrClamps) {
  // The first two counts lie one second outside the range. The int64 extremes would overflow if
  // they were scaled to ticks before the range check.
  for (int64_t seconds : {int64_t{-62'135'596'801}, int64_t{253'402'300'800}, INT64_MAX, INT64_MIN}) {
    EXPECT_THROW(DateTime::FromUnixSeconds(seconds), ArgumentOutOfRangeError) << seconds;
  }
  for (int64_t milliseconds : {int64_t{-62'135'596'800'001}, int64_t{253'402'300'800'000}, INT64_MAX, INT64_MIN}) {
    EXPECT_THROW(DateTime::FromUnixMilliseconds(milliseconds), ArgumentOutOfRangeError) << milliseconds;
  }
  EXPECT_EQ(DateTime::FromUnixSecondsClamped(INT64_MAX), DateTime::MaxValue());
  EXPECT_EQ(DateTime::FromUnixSecondsClamped(-70'000'000'000), DateTime::MinValue());
  EXPECT_EQ(DateTime::FromUnixMillisecondsClamped(INT64_MIN), DateTime::MinValue());
  EXPECT_EQ(DateTime::FromUnixMillisecondsClamped(-1), DateTime(1969, 12, 31, 23, 59, 59, 999));
  // The kind needs its own check, since equality doesn't look at it and the comparisons above
  // would pass without it.
  EXPECT_EQ(DateTime::FromUnixMillisecondsClamped(INT64_MIN).Kind(), DateTimeKind::Utc);
}

TEST(TimeZone, FixedOffsetConvertsBothWays) {
  TimeZone::SetFixedOffset(EightHours);
  DateTime epochLocal = DateTime::UnixEpoch().ToLocalTime();
  EXPECT_EQ(epochLocal, DateTime(1970, 1, 1, 8, 0, 0));
  EXPECT_EQ(epochLocal.Kind(), DateTimeKind::Local);
  EXPECT_EQ(epochLocal.ToUnixSeconds(), 0);
  // An unspecified reading counts as local for the Unix count, as UTC when made local.
  EXPECT_EQ(DateTime(1970, 1, 1).ToUnixMilliseconds(), -28'800'000);
  EXPECT_EQ(DateTime(1970, 1, 1).ToLocalTime(), epochLocal);
  // Here an unspecified reading is taken as local, the reverse of ToLocalTime, so 08:00 becomes
  // midnight UTC.
  EXPECT_EQ(DateTime(1970, 1, 1, 8, 0, 0).ToUniversalTime(), DateTime::UnixEpoch());
  EXPECT_EQ(DateTime::UnixEpoch().ToUniversalTime().Kind(), DateTimeKind::Utc);
  // The wall clock of the epoch plus a count, as stored counts are read back.
  EXPECT_EQ(epochLocal.AddMillisecondsClamped(-28'800'000), DateTime(1970, 1, 1));
  // Conversions stop at the ends of the range.
  EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());

  // The source gives UTC ticks. 20:00 on the 6th is 04:00 on the 7th at +8, so Today must follow
  // the local date.
  Clock::SetSource([] { return DateTime(2024, 5, 6, 20, 0, 0).Ticks(); });
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 6, 20, 0, 0));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 5, 7, 4, 0, 0));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 5, 7));
  // Both readings name the same instant, so their Unix counts agree although their clocks are 8
  // hours apart.
  EXPECT_EQ(DateTime::Now().ToUnixSeconds(), DateTime::UtcNow().ToUnixSeconds());

  // Puts the system zone and the real clock back, as the test of TZ below needs the system zone in
  // force.
  TimeZone::UseSystem();
  Clock::SetSource(nullptr);
  // The clock is read twice, so 1e8 ticks, or 10 seconds, are allowed between the readings. The
  // rounding of such large counts to double is far smaller than that.
  EXPECT_NEAR(static_cast<double>(Clock::UtcTicks()), static_cast<double>(Clock::SystemUtcTicks()), 1e8);
}

TEST(TimeZone, SystemZoneFollowsTz) {
  setenv("TZ", "Asia/Shanghai", 1);
  EXPECT_EQ(TimeZone::UtcOffset(DateTime(2024, 7, 1, 0, 0, 0, DateTimeKind::Utc)), EightHours);
  EXPECT_EQ(DateTime::UnixEpoch().ToLocalTime(), DateTime(1970, 1, 1, 8, 0, 0));

  // TZ is changed within one process, so the zone must be read again and not kept from the first
  // use.
  setenv("TZ", "America/New_York", 1);
  const TimeSpan standard = TimeSpan::FromHours(-5), summer = TimeSpan::FromHours(-4);
  EXPECT_EQ(TimeZone::UtcOffset(DateTime(2024, 1, 15)), standard);
  EXPECT_EQ(TimeZone::UtcOffset(DateTime(2024, 7, 15)), summer);
  EXPECT_EQ(TimeZone::UtcOffset(DateTime(1969, 7, 15)), summer);  // before the epoch too
  // LocalOffset starts from a wall clock reading, which may name no instant or two. Both the
  // skipped 02:30 in March and the repeated 01:30 in November resolve to standard time.
  struct Case {
    DateTime local;
    TimeSpan offset;
  } cases[] = {
      {DateTime(2024, 3, 10, 1, 59, 0), standard}, {DateTime(2024, 3, 10, 2, 30, 0), standard},  // skipped hour
      {DateTime(2024, 3, 10, 3, 0, 0), summer},    {DateTime(2024, 11, 3, 0, 59, 0), summer},
      {DateTime(2024, 11, 3, 1, 30, 0), standard},  // passed twice
      {DateTime(2024, 11, 3, 2, 0, 0), standard},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeZone::LocalOffset(c.local), c.offset) << c.local.ToString();

  DateTime utc(2024, 11, 3, 5, 30, 0, DateTimeKind::Utc);  // 01:30 summer time
  // 05:30 UTC at -4 and 06:30 UTC at -5 both read 01:30. The local value alone can't tell these
  // instants apart.
  EXPECT_EQ(utc.ToLocalTime(), DateTime(2024, 11, 3, 1, 30, 0));
  EXPECT_EQ(utc.AddHours(1).ToLocalTime(), DateTime(2024, 11, 3, 1, 30, 0));

  setenv("TZ", "UTC", 1);
  EXPECT_EQ(TimeZone::UtcOffset(DateTime(2024, 7, 1)), TimeSpan());
}

TEST(TimeZone, AnInstalledSourceWinsOverTheSystem) {
  // The system zone is set to +8 so that its offset can't be mistaken for the 1 or 2 hours of the
  // installed source.
  setenv("TZ", "Asia/Shanghai", 1);
  // A zone with summer time from April to September.
  TimeZone::SetSource([](DateTime utc) { return TimeSpan::FromHours(utc.Month() >= 4 && utc.Month() <= 9 ? 2 : 1); });
  EXPECT_EQ(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 6, 1, 14, 0, 0));
  // Going back to UTC asks the source as well: in December it gives 1 hour, so 12:00 becomes
  // 11:00.
  EXPECT_EQ(DateTime(2024, 12, 1, 12, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2024, 12, 1, 11, 0, 0));
  // This call passes over the installed source and still reports the system zone.
  EXPECT_EQ(TimeZone::SystemUtcOffset(DateTime(2024, 6, 1)), EightHours);
  TimeZone::SetSource(nullptr);
  EXPECT_EQ(TimeZone::UtcOffset(DateTime(2024, 6, 1)), EightHours);
}

}  // namespace
}  // namespace Core
