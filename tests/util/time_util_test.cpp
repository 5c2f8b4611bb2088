/*
 * Checks time stamps, their conversion to dates and the countdown to an hour under a frozen clock
 * and a fixed zone offset. Clock source, offset and the UseUtcTime switch are static state shared
 * by the tests, so each test sets the offset it depends on.
 */
#include "util/time_util.h"

#include <gtest/gtest.h>

#include "core/time/clock.h"
#include "core/time/time_span.h"
#include "core/time/time_zone.h"

namespace Zyn::Util {
namespace {

constexpr int64_t Hour = TimeSpan::TicksPerHour;

// The clock source delivers UTC ticks, so the offset is subtracted: 20:00 at +8 becomes 12:00. The
// lambda copies the value because it outlives this call.
void SetLocalClock(DateTime local, int offsetHours) {
  TimeZone::SetFixedOffset(TimeSpan(offsetHours * Hour));
  const int64_t utc = local.Ticks() - offsetHours * Hour;
  Clock::SetSource([utc] { return utc; });
}

TEST(TimeUtil, UtcStampsAreUnixTimeAndLocalOnesCountFromTheLocalEpoch) {
  // 2024-05-01 12:00:00 UTC in a zone at UTC+8.
  SetLocalClock(DateTime(2024, 5, 1, 20, 0, 0), 8);
  EXPECT_EQ(TimeUtil::UtcTimeStamp(), 1714564800);
  EXPECT_EQ(TimeUtil::LocalTimeStamp(), 1714564800) << "the offset now equals the offset at the epoch";
  EXPECT_EQ(TimeUtil::UtcTimeStamp13(), 1714564800000);
  EXPECT_EQ(TimeUtil::TimeStamp(), TimeUtil::LocalTimeStamp());
  TimeUtil::UseUtcTime = true;
  EXPECT_EQ(TimeUtil::TimeStamp13(), 1714564800000);
  EXPECT_EQ(TimeUtil::Hour(), 12);
  // Switched back so that the local-time checks here and in later tests hold.
  TimeUtil::UseUtcTime = false;
  EXPECT_EQ(TimeUtil::Hour(), 20);
  EXPECT_EQ(TimeUtil::StartTime(), DateTime(1970, 1, 1, 8, 0, 0));
  EXPECT_EQ(TimeUtil::DateTime2TimeStamp(DateTime(1970, 1, 1, 8, 0, 1)), 1);
  EXPECT_EQ(TimeUtil::DateTime2TimeStamp(DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc), true), 1);
}

TEST(TimeUtil, StampsOfMoreThanTenDigitsReadAsMilliseconds) {
  TimeZone::SetFixedOffset(TimeSpan(0));
  // Eleven digits read as milliseconds, 10,000,000 s or about 115 days; the ten-digit value below
  // reads as seconds.
  EXPECT_EQ(TimeUtil::TimeStamp2DateTime(10000000000), DateTime(1970, 4, 26, 17, 46, 40));
  EXPECT_EQ(TimeUtil::TimeStamp2DateTime(9999999999), DateTime(2286, 11, 20, 17, 46, 39));
  EXPECT_EQ(TimeUtil::TimeStamp2DateTime(0), DateTime(1970, 1, 1));
  TimeZone::SetFixedOffset(TimeSpan(2 * Hour));
  EXPECT_EQ(TimeUtil::TimeStamp2DateTime(60), DateTime(1970, 1, 1, 2, 1, 0));
}

TEST(TimeUtil, SecondsToTheNextHour) {
  SetLocalClock(DateTime(2024, 5, 1, 10, 30, 0), 3);
  struct Case {
    int hour;
    int64_t seconds;
  };
  // From 10:30, hour 10 has passed and means tomorrow, 23.5 h away. Hours outside the day are
  // clamped: 24 counts as 23, 12.5 h ahead, and -1 as midnight, 13.5 h ahead.
  for (const Case& c : {Case{10, 84600}, Case{11, 1800}, Case{24, 45000}, Case{-1, 48600}}) {
    EXPECT_EQ(TimeUtil::GetSecondsToNextHour(c.hour), c.seconds) << c.hour;
  }
  EXPECT_EQ(TimeUtil::GetSecondsToNextDay(), 48600);
}

}  // namespace
}  // namespace Zyn::Util
