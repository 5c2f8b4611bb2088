/*
 * Compares formatted durations, dates and reversed text with a table of expected strings, then
 * checks which date texts the parser accepts.
 */
#include <gtest/gtest.h>

#include "game/save/time_util.h"

namespace {

TEST(TimeUtil, DurationTextsAndDatesReadFromText) {
  struct Case {
    std::string got, want;
  };
  // FormatTwoTime does not carry into hours, so 3600 s stays 60:00, while FormatTwoWithUnit starts
  // at the largest non-zero unit and drops the rest: 3661 s loses its last second.
  const Case cases[] = {
      {TimeUtil::GetTimeStr(65, false), "01:05"},
      {TimeUtil::GetTimeStr(3661, false), "01:01:01"},
      {TimeUtil::GetTimeStr(65, true), "00:01:05"},
      {TimeUtils::FormatTwoTime(65), "01:05"},
      {TimeUtils::FormatTwoTime(600), "10:00"},
      {TimeUtils::FormatTwoTime(3600), "60:00"},
      {TimeUtils::FormatTime(3661), "01:01:01"},
      {TimeUtils().FormatDayTime(90061), "01:01:01:01"},
      {TimeUtils::FormatTwoWithUnit(3661), "1时1分"},
      {TimeUtils::FormatTwoWithUnit(61), "1分1秒"},
      {TimeUtil::GetShortTimeString(Core::DateTime(987, 3, 4)), "09870304"},
      {GameUtil::ReverseString("ab时"), "时ba"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);

  Core::DateTime date;
  EXPECT_TRUE(TimeUtil::GetTimeFromString("2024/1/5", date));
  EXPECT_EQ(date, Core::DateTime(2024, 1, 5));
  for (const char* text : {"2024-1-5", "2024/1", "2024/1/5/6", "2024/x/5", "2024/13/5", "2023/2/29", "0/1/1"}) {
    EXPECT_FALSE(TimeUtil::GetTimeFromString(text, date)) << text;
  }
  // 0.0025 s is 2.5 ms, which rounding half up would turn into 3.
  EXPECT_EQ(TimeUtil::VessaTime2MS(0.0025), 2);  // half to even
}

}  // namespace
