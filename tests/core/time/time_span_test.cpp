/*
 * Covers TimeSpan, a signed count of 100 ns ticks: its parts and totals, the factories and
 * operators that take fractions, and its text forms. Results that don't fit the tick count raise
 * an error instead of wrapping. The standard forms carry the sign, while custom patterns write
 * only the magnitude.
 */
#include "core/time/time_span.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/errors.h"

namespace Core {
namespace {

TEST(TimeSpan, ComponentsCarryTheSign) {
  TimeSpan span(1, 2, 3, 4, 5);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);

  // Each part has the sign of the whole: -1.5 hours is -1 hour and -30 minutes, not -2 hours and
  // +30 minutes.
  TimeSpan back = TimeSpan::FromHours(-1.5);
  EXPECT_EQ(back.Hours(), -1);
  EXPECT_EQ(back.Minutes(), -30);
  EXPECT_DOUBLE_EQ(back.TotalMinutes(), -90);
  EXPECT_EQ(back.Duration(), TimeSpan::FromMinutes(90));
  EXPECT_EQ(-back, TimeSpan::FromMinutes(90));
}

TEST(TimeSpan, FactoriesRoundToTicksAndRefuseOverflow) {
  EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15'000);
  EXPECT_EQ(TimeSpan::FromSeconds(0.00000005).Ticks(), 0);  // half a tick goes to the even 0
  // 1.5 ticks also go to the even neighbour, here 2, so halves aren't simply cut off.
  EXPECT_EQ(TimeSpan::FromSeconds(0.00000015).Ticks(), 2);
  EXPECT_EQ(TimeSpan::FromDays(2) / TimeSpan::FromHours(12), 4.0);
  EXPECT_EQ(TimeSpan::FromMinutes(3) * 0.5, TimeSpan::FromSeconds(90));
  EXPECT_EQ(2.0 * TimeSpan::FromMinutes(3), TimeSpan::FromSeconds(360));

  EXPECT_THROW(TimeSpan::FromDays(1e300), OverflowError);
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentError);
  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverflowError);
  EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), OverflowError);
  // The minimum is -2^63 ticks, and its magnitude is one more than int64 can hold.
  EXPECT_THROW(TimeSpan::MinValue().Duration(), OverflowError);
  EXPECT_THROW(TimeSpan::FromSeconds(1) / 0.0, OverflowError);
  EXPECT_THROW(TimeSpan::FromDays(1000) * 1e20, OverflowError);
  // The constructor raises this error before any product is formed; an overflow in the product
  // itself is an OverflowError.
  EXPECT_THROW(TimeSpan(2'000'000'000, 0, 0, 0, 0) * 1.0, ArgumentOutOfRangeError);
}

TEST(TimeSpan, Formats) {
  // The fraction is cut, not rounded: 1234.5 ms with fff gives 1.234. An escaped point is plain
  // text, so it stays even when FFF writes nothing after it.
  struct Case {
    TimeSpan span;
    const char* pattern;
    const char* text;
  } cases[] = {
      {TimeSpan::FromSeconds(65), "", "00:01:05"},
      {TimeSpan(1, 12, 0, 0), "c", "1.12:00:00"},
      {TimeSpan::FromSeconds(-1), "c", "-00:00:01"},
      {TimeSpan::FromSeconds(1.5), "c", "00:00:01.5000000"},
      {TimeSpan::FromSeconds(1.5), "g", "0:00:01.5"},
      {TimeSpan(1, 2, 3, 4, 0), "g", "1:2:03:04"},
      {TimeSpan::FromSeconds(1.5), "G", "0:00:00:01.5000000"},
      {TimeSpan::MinValue(), "c", "-10675199.02:48:05.4775808"},
      {TimeSpan::FromSeconds(65), "mm\\:ss", "01:05"},
      {TimeSpan::FromSeconds(3661), "hh\\:mm\\:ss", "01:01:01"},
      {TimeSpan::FromHours(25), "hh\\:mm", "01:00"},  // whole days are not shown
      {TimeSpan::FromHours(-25), "d\\.hh", "1.01"},   // custom forms write the magnitude
      {TimeSpan::FromHours(3), "%h", "3"},
      {TimeSpan::FromHours(3), "h' h'", "3 h"},
      {TimeSpan::FromMilliseconds(1234.5), "s\\.fff", "1.234"},
      {TimeSpan::FromMilliseconds(1200), "s\\.FFF", "1.2"},
      {TimeSpan::FromSeconds(1), "s\\.FFF", "1."},
      {TimeSpan::FromDays(5), "ddd", "005"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.span.ToString(c.pattern), c.text) << c.pattern;

  // Unlike in date patterns, a bare colon is refused here and has to be escaped or quoted.
  for (const char* bad : {"hh:mm", "hhh", "ffffffff", "'open", "x", "mm\\"}) {
    EXPECT_THROW(TimeSpan::FromSeconds(1).ToString(bad), FormatError) << bad;
  }
}

}  // namespace
}  // namespace Core
