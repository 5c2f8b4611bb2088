/*
 * Covers turning DateTime values into text and back, by standard one-letter forms, custom patterns
 * and free parsing. Formatting and parsing share one pattern language, and the round-trip test
 * feeds the output of one into the other. Zone marks depend on the local offset, and a text
 * without a date depends on the clock. Both are set through static calls rather than passed in, so
 * a test that relies on them sets them before it formats or parses. The Try calls report bad text
 * with an empty result, while Parse and ParseExact raise FormatError.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/time/clock.h"
#include "core/time/date_time.h"
#include "core/time/time_zone.h"

namespace Core {
namespace {

// Month, day, minute and second have one digit, so padding shows, and 18 differs from its 12-hour
// form 6. The kind is left unspecified, which is why %K and the end of the "o" form write nothing
// for it.
const DateTime Sample(2026, 7, 4, 18, 5, 9, 123);  // a Saturday

TEST(DateTimeText, Formats) {
  // A lone letter names a standard form, while a percent sign makes it a custom field: "d" gives
  // 07/04/2026, but %d gives 4. An empty pattern writes the same as "G". Fields in F drop trailing
  // zeros, and the point before them goes too when nothing is left: "ss.FFF" gives 09 for a whole
  // second.
  struct Case {
    DateTime value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {Sample, "", "07/04/2026 18:05:09"},
      {Sample, "yyyy-MM-dd", "2026-07-04"},
      {Sample, "yyyy-M-d", "2026-7-4"},
      {Sample, "yyyyMMdd-HHmmss", "20260704-180509"},
      {Sample, "yyyy-MM-dd-hh-mm-ss-fff-", "2026-07-04-06-05-09-123-"},
      {Sample, "yyyy-MM-dd HH:mm:sss", "2026-07-04 18:05:09"},
      {Sample, "h:mm tt", "6:05 PM"},
      {Sample, "H t", "18 P"},
      {Sample, "ddd, dd MMM yyyy", "Sat, 04 Jul 2026"},
      {Sample, "dddd MMMM", "Saturday July"},
      {Sample, "MMMM dd, yyyy", "July 04, 2026"},
      {Sample, "yy y", "26 26"},
      {Sample, "ss.fffffff", "09.1230000"},
      {Sample, "ss.FFFFFFF", "09.123"},
      {DateTime(2026, 7, 4, 0, 0, 9), "ss.FFF", "09"},
      {Sample, "'Day' d \\d %d", "Day 4 d 4"},
      {Sample, "\"It's\" g", "It's A.D."},
      {Sample, "%K", ""},
      {DateTime(5, 1, 2, 0, 0, 0), "yyyy y yyy", "0005 5 005"},
      {DateTime(2026, 1, 2, 0, 7, 0), "%h:%m tt", "12:7 AM"},
      {Sample, "d", "07/04/2026"},
      {Sample, "D", "Saturday, 04 July 2026"},
      {Sample, "f", "Saturday, 04 July 2026 18:05"},
      {Sample, "g", "07/04/2026 18:05"},
      {Sample, "G", "07/04/2026 18:05:09"},
      {Sample, "M", "July 04"},
      {Sample, "o", "2026-07-04T18:05:09.1230000"},
      {Sample.SpecifyKind(DateTimeKind::Utc), "o", "2026-07-04T18:05:09.1230000Z"},
      {Sample.SpecifyKind(DateTimeKind::Utc), "R", "Sat, 04 Jul 2026 18:05:09 GMT"},
      {Sample, "s", "2026-07-04T18:05:09"},
      {Sample, "t", "18:05"},
      {Sample, "T", "18:05:09"},
      {Sample, "u", "2026-07-04 18:05:09Z"},
      {Sample, "y", "2026 July"},
      {DateTime::MinValue(), "", "01/01/0001 00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToString(c.pattern), c.text) << c.pattern;

  // In order: an unknown standard letter, more than seven fraction digits, a quote left open, a
  // backslash with nothing to escape and a percent sign with no field after it.
  for (const char* bad : {"x", "ffffffff", "'open", "yyyy\\", "%"}) {
    EXPECT_THROW(Sample.ToString(bad), FormatError) << bad;
  }
}

TEST(DateTimeText, ZoneMarksFollowTheLocalOffset) {
  TimeZone::SetFixedOffset(TimeSpan::FromHours(8));
  DateTime local = Sample.SpecifyKind(DateTimeKind::Local);
  DateTime utc = Sample.SpecifyKind(DateTimeKind::Utc);
  EXPECT_EQ(local.ToString("o"), "2026-07-04T18:05:09.1230000+08:00");
  EXPECT_EQ(local.ToString("z zz zzz"), "+8 +08 +08:00");
  EXPECT_EQ(utc.ToString("zzz"), "+00:00");
  // "R" and "U" move a local value to UTC before writing it, so 18:05:09 at +8 becomes 10:05:09.
  EXPECT_EQ(local.ToString("R"), "Sat, 04 Jul 2026 10:05:09 GMT");
  EXPECT_EQ(local.ToString("U"), "Saturday, 04 July 2026 10:05:09");
  EXPECT_EQ(local.ToString("u"), "2026-07-04 18:05:09Z");  // no conversion

  // The value made under +8 is written with the new offset, so a DateTime holds only its kind and
  // the offset is looked up on formatting. A lone z shows the hours and leaves out the 30 minutes.
  TimeZone::SetFixedOffset(TimeSpan::FromMinutes(-150));
  EXPECT_EQ(local.ToString("zzz z"), "-02:30 -2");
}

TEST(DateTimeText, ParsesFreeText) {
  // With slashes the month comes first, unless the text opens with a four-digit year. Two-digit
  // years land in either century: 26 is 2026 and 99 is 1999. 12:00 AM is midnight. Seven fraction
  // digits are read to the tick.
  struct Case {
    const char* text;
    DateTime value;
  } cases[] = {
      {"07/04/2026 18:05:09", DateTime(2026, 7, 4, 18, 5, 9)},
      {" 7/4/2026 ", DateTime(2026, 7, 4)},
      {"7/4/26 6:05 pm", DateTime(2026, 7, 4, 18, 5, 0)},
      {"12/31/99 12:00 AM", DateTime(1999, 12, 31)},
      {"2026-07-04", DateTime(2026, 7, 4)},
      {"2026/7/4 6:05:09", DateTime(2026, 7, 4, 6, 5, 9)},
      {"2026-07-04T18:05:09.1234567", DateTime(2026, 7, 4, 18, 5, 9).AddTicks(1'234'567)},
      {"July 4, 2026", DateTime(2026, 7, 4)},
      {"4 jul 2026 18:05", DateTime(2026, 7, 4, 18, 5, 0)},
      {"Saturday, 04 July 2026 18:05:09", DateTime(2026, 7, 4, 18, 5, 9)},
      {"01/01/0001 00:00:00", DateTime::MinValue()},
      {"12/31/9999 23:59:59", DateTime(9999, 12, 31, 23, 59, 59)},
  };
  for (const Case& c : cases) {
    std::optional<DateTime> parsed = DateTime::TryParse(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.value) << c.text;
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
  }

  // Besides fields out of range, this refuses a weekday that contradicts the date (4 July 2026 is
  // a Saturday), text left over after the time, and a year and month without a day.
  for (const char* bad : {"", "abc", "2026-13-01", "02/30/2026", "2026-07-04 25:00", "Sun, 04 Jul 2026",
                          "2026-07-04 18:05:09 extra", "18:61", "10000-01-01", "2026-07"}) {
    EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
  }
  EXPECT_THROW(DateTime::Parse("yesterday"), FormatError);
}

TEST(DateTimeText, ZoneMarksInTextGiveInstants) {
  TimeZone::SetFixedOffset(TimeSpan::FromHours(8));
  // A zone mark fixes the instant, and the style picks the clock it is given in. For -0130,
  // 18:05:09 is 19:35:09 in UTC and 03:35:09 the next day at +8. RoundtripKind keeps Utc for a Z,
  // but a numeric offset still gives a local value.
  struct Case {
    const char* text;
    DateTimeStyles styles;
    DateTime value;
    DateTimeKind kind;
  } cases[] = {
      {"2026-07-04 18:05:09Z", DateTimeStyles::None, DateTime(2026, 7, 5, 2, 5, 9), DateTimeKind::Local},
      {"2026-07-04 18:05:09Z", DateTimeStyles::RoundtripKind, DateTime(2026, 7, 4, 18, 5, 9), DateTimeKind::Utc},
      {"2026-07-04T18:05:09+08:00", DateTimeStyles::AdjustToUniversal, DateTime(2026, 7, 4, 10, 5, 9),
       DateTimeKind::Utc},
      {"2026-07-04T18:05:09-0130", DateTimeStyles::RoundtripKind, DateTime(2026, 7, 5, 3, 35, 9), DateTimeKind::Local},
      {"Sat, 04 Jul 2026 18:05:09 GMT", DateTimeStyles::AdjustToUniversal, DateTime(2026, 7, 4, 18, 5, 9),
       DateTimeKind::Utc},
  };
  for (const Case& c : cases) {
    DateTime parsed = DateTime::Parse(c.text, c.styles);
    EXPECT_EQ(parsed, c.value) << c.text;
    EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
  }
}

TEST(DateTimeText, ATimeAloneFallsOnToday) {
  TimeZone::SetFixedOffset(TimeSpan::FromHours(8));
  Clock::SetSource([] { return DateTime(2024, 5, 6, 20, 0, 0).Ticks(); });  // 04:00 the next day at +8
  // Today is the local date, 7 May, though it is still 6 May in UTC. A month and day without a
  // year take the year from the clock.
  EXPECT_EQ(DateTime::Parse("10:30"), DateTime(2024, 5, 7, 10, 30, 0));
  EXPECT_EQ(DateTime::ParseExact("10:30", "HH:mm"), DateTime(2024, 5, 7, 10, 30, 0));
  EXPECT_EQ(DateTime::ParseExact("3/9", "M/d"), DateTime(2024, 3, 9));
  EXPECT_EQ(DateTime::Parse("3/9"), DateTime(2024, 3, 9));
}

TEST(DateTimeText, ParseExactReadsWhatFormatWrote) {
  const DateTime values[] = {Sample, DateTime(1, 1, 1), DateTime(9999, 12, 31, 23, 59, 59, 999),
                             DateTime(2024, 2, 29, 0, 0, 1, 5)};
  // Each pattern keeps the whole date, the time and the milliseconds, or the value couldn't come
  // back equal. A 12-hour field therefore has an AM/PM mark beside it. With FFF a whole second is
  // written without a point, and ParseExact must accept that.
  const char* patterns[] = {"MM/dd/yyyy HH:mm:ss.fff",
                            "yyyy-MM-dd HH:mm:ss.FFF",
                            "yyyyMMdd-HHmmss-fff",
                            "yyyy-M-d H:m:s.fff",
                            "dddd, dd MMMM yyyy hh:mm:ss.fff tt",
                            "ddd MMM d yyyy h t m s fff"};
  for (const DateTime& value : values) {
    for (const char* pattern : patterns) {
      std::string text = value.ToString(pattern);
      EXPECT_EQ(DateTime::ParseExact(text, pattern), value) << pattern << " " << text;
    }
  }
  DateTime utc = Sample.SpecifyKind(DateTimeKind::Utc);
  EXPECT_EQ(DateTime::ParseExact(utc.ToString("o"), "o", DateTimeStyles::RoundtripKind).Kind(), DateTimeKind::Utc);
  // The "u" form ends at whole seconds, so the 123 ms of the sample, 1,230,000 ticks, are lost on
  // the way.
  EXPECT_EQ(DateTime::ParseExact(utc.ToString("u"), "u", DateTimeStyles::AdjustToUniversal),
            Sample.AddTicks(-1'230'000));
}

TEST(DateTimeText, ParseExactIsStrict) {
  // The text must fit the pattern to the character: no missing zeros, no trailing space, the same
  // separators, the Z that "u" writes and as many fraction digits as there are f's. The values
  // must agree as well, so 13 beside PM and a wrong weekday fail.
  struct Case {
    const char* text;
    const char* pattern;
  } cases[] = {
      {"2026-7-04", "yyyy-MM-dd"},  {"2026-07-04 ", "yyyy-MM-dd"},
      {"26-07-04", "yyyy-MM-dd"},   {"2026-07-04", "yyyy/MM/dd"},
      {"13:00 PM", "HH:mm tt"},     {"Sun 2026-07-04", "ddd yyyy-MM-dd"},
      {"2026-07-04 18:05:09", "u"}, {"1.5", "s.ff"},
  };
  for (const Case& c : cases) EXPECT_FALSE(DateTime::TryParseExact(c.text, c.pattern)) << c.text;
  EXPECT_THROW(DateTime::ParseExact("x", "x"), FormatError);
  // With a year given, the missing month and day become 1 rather than coming from the clock.
  EXPECT_EQ(DateTime::ParseExact("2026", "yyyy"), DateTime(2026, 1, 1));
}

}  // namespace
}  // namespace Core
