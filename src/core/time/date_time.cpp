/*
 * Converts between calendar fields and a single count of 100 ns ticks, and does date arithmetic on
 * that count. DateToTicks and TimeToTicks check and combine fields on the way in; DatePart splits
 * the count on the way out, so no calendar field is stored. Values stay within 0 to MaxTicks: a
 * function either raises through OutOfRange or stops at the ends through Clamp, and the Trusted
 * constructor, which checks nothing itself, is used after such a step. Zone conversions take their
 * offset from TimeZone, and the current time comes from Clock.
 */
#include "core/time/date_time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/time/clock.h"
#include "core/time/time_zone.h"

namespace Core {

namespace {

constexpr int DaysPer400Years = 146'097;
constexpr int DaysPer100Years = 36'524;
constexpr int DaysPer4Years = 1'461;

// Entry m is the number of days before month m + 1, and entry 12 is the whole year. So days[m] -
// days[m - 1] is the length of month m, and the month search in DatePart finds an end.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr int64_t MinUnixSeconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
// The division drops the part second at the end of the range, so multiplying an accepted count
// back into ticks cannot pass MaxTicks.
constexpr int64_t MaxUnixSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
constexpr int64_t MinUnixMilliseconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
constexpr int64_t MaxUnixMilliseconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;

[[noreturn]] void OutOfRange(const char* what) {
  throw ArgumentOutOfRangeError(std::string(what) + " lies outside years 1 to 9999");
}

int64_t CheckedTicks(int64_t ticks, const char* what) {
  if (ticks < 0 || ticks > DateTime::MaxTicks) OutOfRange(what);
  return ticks;
}

int64_t Clamp(int64_t ticks) { return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks; }

// a + b stopped at the ends of the date-time range; b may be any 64-bit count.
int64_t ClampedSum(int64_t a, int64_t b) {
  int64_t sum;
  // A sum overflows only when both operands have the same sign, so the sign of b tells which end
  // was passed.
  if (__builtin_add_overflow(a, b, &sum)) return b < 0 ? 0 : DateTime::MaxTicks;
  return Clamp(sum);
}

int64_t DateToTicks(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) OutOfRange("the date");
  const int* days = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
  // The year and month must be checked before this point, because the month indexes the table.
  if (day < 1 || day > days[month] - days[month - 1]) {
    throw ArgumentOutOfRangeError("day " + std::to_string(day) + " is not in month " + std::to_string(month) + " of " +
                                  std::to_string(year));
  }
  int64_t y = year - 1;
  // Whole days before the date: 365 for each earlier year, one for each earlier leap day, then the
  // days of this year. For 2000-03-01, y is 1999: 729,635 + 499 - 19 + 4 + 60 + 1 - 1 = 730,179.
  int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * TimeSpan::TicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw ArgumentOutOfRangeError("the hour, minute or second is not a time of day");
  }
  if (millisecond < 0 || millisecond > 999) throw ArgumentOutOfRangeError("the millisecond is not 0 to 999");
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
         millisecond * TimeSpan::TicksPerMillisecond;
}

struct Ymd {
  int year, month, day, dayOfYear;
};

// Peels off 400-, 100-, 4- and 1-year blocks, leaving in n the zero-based day of the year. The two
// corrections matter on the last day of a long block. For 2000-12-31, n is 146,096 after the
// 400-year step, which divides into 4 centuries; taking 3 leaves 36,524, then 24 four-year blocks
// leave 1,460, which again divides into 4 years. Taking 3 leaves day 365, and the year is 1600 +
// 300 + 96 + 3 + 1 = 2000.
Ymd DatePart(int64_t ticks) {
  int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
  int y400 = n / DaysPer400Years;
  n -= y400 * DaysPer400Years;
  int y100 = n / DaysPer100Years;
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * DaysPer100Years;
  int y4 = n / DaysPer4Years;
  n -= y4 * DaysPer4Years;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= y1 * 365;
  int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  const int* days = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
  // n is below the length of the year, which is entry 12, so the search stops at December at the
  // latest.
  int month = 1;
  while (n >= days[month]) ++month;
  return {year, month, n - days[month - 1] + 1, n + 1};
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks, "the tick count")), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::FromTicksClamped(int64_t ticks, DateTimeKind kind) {
  return DateTime(Trusted{}, Clamp(ticks), kind);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

// Clamped rather than checked, because an installed source may return any 64-bit count.
DateTime DateTime::UtcNow() { return FromTicksClamped(Clock::UtcTicks(), DateTimeKind::Utc); }

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) OutOfRange("the year");
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw ArgumentOutOfRangeError("the month is not 1 to 12");
  const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
  return days[month] - days[month - 1];
}

int DateTime::Year() const { return DatePart(ticks_).year; }
int DateTime::Month() const { return DatePart(ticks_).month; }
int DateTime::Day() const { return DatePart(ticks_).day; }
int DateTime::DayOfYear() const { return DatePart(ticks_).dayOfYear; }

Core::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<Core::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Subtract(TimeSpan span) const {
  // INT64_MIN has no positive counterpart, so negating it would overflow. Such a span leaves the
  // range from every start anyway.
  if (span.Ticks() == INT64_MIN) OutOfRange("the date-time");
  return AddTicks(-span.Ticks());
}

DateTime DateTime::AddTicks(int64_t ticks) const {
  int64_t sum;
  if (__builtin_add_overflow(ticks_, ticks, &sum)) OutOfRange("the date-time");
  return DateTime(Trusted{}, CheckedTicks(sum, "the date-time"), kind_);
}

// The double is tested before the cast, since converting a NaN or a value too large for int64_t is
// undefined.
DateTime DateTime::AddScaled(double value, int64_t ticksPerUnit) const {
  double ticks = std::nearbyint(value * static_cast<double>(ticksPerUnit));
  // Anything as long as the whole range is out of range from every start; NaN fails this test too.
  if (!(std::fabs(ticks) <= static_cast<double>(MaxTicks))) OutOfRange("the date-time");
  // As a double, MaxTicks rounds up by one tick, so a count of MaxTicks + 1 passes the test above;
  // AddTicks checks the exact sum and rejects it.
  return AddTicks(static_cast<int64_t>(ticks));
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
  return AddScaled(milliseconds, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double seconds) const { return AddScaled(seconds, TimeSpan::TicksPerSecond); }
DateTime DateTime::AddMinutes(double minutes) const { return AddScaled(minutes, TimeSpan::TicksPerMinute); }
DateTime DateTime::AddHours(double hours) const { return AddScaled(hours, TimeSpan::TicksPerHour); }
DateTime DateTime::AddDays(double days) const { return AddScaled(days, TimeSpan::TicksPerDay); }

DateTime DateTime::AddMonths(int months) const {
  // The whole calendar has 119,988 months, so a larger step leaves it from every start. The bound
  // also keeps the int arithmetic below from overflowing.
  if (months < -120'000 || months > 120'000) OutOfRange("the date-time");
  Ymd date = DatePart(ticks_);
  int index = date.month - 1 + months;
  // Integer division truncates toward zero, so a negative index is shifted by 11 to round down.
  // January 2024 minus one month gives index -1: the year moves by -12 / 12 = -1 to 2023, and the
  // month becomes (-1 + 12) % 12 + 1 = 12.
  int year = date.year + (index >= 0 ? index / 12 : (index - 11) / 12);
  int month = (index % 12 + 12) % 12 + 1;
  if (year < 1 || year > 9999) OutOfRange("the date-time");
  int day = std::min(date.day, DaysInMonth(year, month));
  return DateTime(Trusted{}, DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
  // Keeps years * 12 within the bound that AddMonths accepts, and so within an int.
  if (years < -10'000 || years > 10'000) OutOfRange("the date-time");
  return AddMonths(years * 12);
}

DateTime DateTime::AddMillisecondsClamped(int64_t milliseconds) const {
  // Past this many milliseconds every start is clamped, and the product below stays in 64 bits.
  constexpr int64_t limit = MaxTicks / TimeSpan::TicksPerMillisecond + 1;
  int64_t bounded = milliseconds < -limit ? -limit : milliseconds > limit ? limit : milliseconds;
  return DateTime(Trusted{}, ClampedSum(ticks_, bounded * TimeSpan::TicksPerMillisecond), kind_);
}

DateTime DateTime::AddSecondsClamped(int64_t seconds) const {
  // One second more than the whole range holds: enough to reach either end from every start, while
  // the product with TicksPerSecond, about 3.2e18, still fits in 64 bits.
  constexpr int64_t limit = MaxTicks / TimeSpan::TicksPerSecond + 1;
  int64_t bounded = seconds < -limit ? -limit : seconds > limit ? limit : seconds;
  return DateTime(Trusted{}, ClampedSum(ticks_, bounded * TimeSpan::TicksPerSecond), kind_);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  int64_t offset = TimeZone::LocalOffset(*this).Ticks();
  // Negating INT64_MIN would overflow. One tick more can be negated, and the sum still stops at
  // MaxValue.
  if (offset == INT64_MIN) offset = INT64_MIN + 1;
  return DateTime(Trusted{}, ClampedSum(ticks_, -offset), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  int64_t offset = TimeZone::UtcOffset(*this).Ticks();
  return DateTime(Trusted{}, ClampedSum(ticks_, offset), DateTimeKind::Local);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  if (seconds < MinUnixSeconds || seconds > MaxUnixSeconds) OutOfRange("the Unix time");
  return DateTime(Trusted{}, UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  if (milliseconds < MinUnixMilliseconds || milliseconds > MaxUnixMilliseconds) OutOfRange("the Unix time");
  return DateTime(Trusted{}, UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSecondsClamped(int64_t seconds) { return UnixEpoch().AddSecondsClamped(seconds); }

DateTime DateTime::FromUnixMillisecondsClamped(int64_t milliseconds) {
  return UnixEpoch().AddMillisecondsClamped(milliseconds);
}

int64_t DateTime::ToUnixSeconds() const {
  // Half a second before 1970 is -5,000,000 ticks, which gives 0 and not -1.
  return (ToUniversalTime().ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
  return (ToUniversalTime().ticks_ - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

}  // namespace Core
