#pragma once

// A calendar date and time of day in the proleptic Gregorian calendar: 100-nanosecond ticks counted from
// 0001-01-01 00:00, years 1 to 9999, with a kind that says whether the reading is UTC, local or unspecified.
//
// Arithmetic, equality, ordering and hashing look at the ticks alone and ignore the kind. Only ToUniversalTime and
// ToLocalTime change zones (through TimeZone); they read an unspecified value as local and as UTC respectively. A
// result outside years 1 to 9999 raises ArgumentOutOfRangeError, except where a name ends in Clamped and in the zone
// conversions, which stop at MinValue and MaxValue. Now and UtcNow read Clock.
//
// Text is invariant: English month and day names, "/" and ":" as separators, AM and PM.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/time_span.h"

namespace Core {

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

enum class DayOfWeek : uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// How parsing treats a time-zone mark in the text ("Z", "GMT", "+08:00"). Text without one always gives an
/// unspecified reading.
enum class DateTimeStyles : uint8_t {
  /// The marked instant as local time, of local kind.
  None,
  /// The marked instant as UTC, of UTC kind.
  AdjustToUniversal,
  /// "Z" and "GMT" give UTC kind, an offset gives local time of local kind: what "o" text wrote, it reads back.
  RoundtripKind,
};

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  /// 0001-01-01 00:00, unspecified.
  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  /// 1970-01-01 00:00 UTC.
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
  /// The ticks, or MinValue or MaxValue when they lie beyond.
  static DateTime FromTicksClamped(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

  /// The current time as local time, of local kind.
  static DateTime Now();
  /// The current time as UTC, of UTC kind.
  static DateTime UtcNow();
  /// The local date of now at 00:00, of local kind.
  static DateTime Today();

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  Core::DayOfWeek DayOfWeek() const;
  /// 1 to 366.
  int DayOfYear() const;
  /// The same day at 00:00, of the same kind.
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
  /// The same reading with another kind.
  DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime Subtract(TimeSpan span) const;
  DateTime AddTicks(int64_t ticks) const;
  /// These round to the nearest tick, halves to even.
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  /// Calendar months and years; a day past the end of the target month becomes its last day (Jan 31 + 1 month is
  /// Feb 28 or 29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;
  /// Whole units that never raise: the result stops at MinValue or MaxValue.
  DateTime AddMillisecondsClamped(int64_t milliseconds) const;
  DateTime AddSecondsClamped(int64_t seconds) const;

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Subtract(span); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  /// UTC kind. A UTC value is kept; a local or unspecified one is read as local wall-clock time.
  DateTime ToUniversalTime() const;
  /// Local kind. A local value is kept; a UTC or unspecified one is read as UTC.
  DateTime ToLocalTime() const;

  // Unix time: counts since 1970-01-01 00:00 UTC. The From forms give UTC kind; the To forms take the instant that
  // ToUniversalTime gives (an unspecified reading counts as local) and truncate toward zero.
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static DateTime FromUnixSecondsClamped(int64_t seconds);
  static DateTime FromUnixMillisecondsClamped(int64_t milliseconds);
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  /// "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  /// A standard form, one letter: "d" MM/dd/yyyy, "D" dddd, dd MMMM yyyy, "f" D + HH:mm, "F" D + HH:mm:ss,
  /// "g" MM/dd/yyyy HH:mm, "G" MM/dd/yyyy HH:mm:ss, "m"/"M" MMMM dd, "o"/"O" yyyy-MM-ddTHH:mm:ss.fffffffK,
  /// "r"/"R" ddd, dd MMM yyyy HH:mm:ss 'GMT' (a local value converted to UTC), "s" yyyy-MM-ddTHH:mm:ss, "t" HH:mm,
  /// "T" HH:mm:ss, "u" yyyy-MM-dd HH:mm:ssZ (no conversion), "U" F of ToUniversalTime, "y"/"Y" yyyy MMMM.
  /// Or a custom pattern: yyyy.. (yy and y: the last two digits), M, MM, MMM, MMMM, d, dd, ddd, dddd, H, HH, h, hh,
  /// m, mm, s, ss (a longer run writes two digits), f..fffffff (fraction digits), F..FFFFFFF (without trailing zeros),
  /// t, tt (A/P, AM/PM), z, zz, zzz (local offset; +00:00 for UTC), K (Z, the local offset or nothing by kind),
  /// g (A.D.), ':' and '/', text between quotes, a character after a backslash, "%x" for a one-token pattern.
  /// FormatError for a bad pattern.
  std::string ToString(std::string_view pattern) const;

  /// Invariant text of many forms: a date as yyyy-M-d, yyyy/M/d, M/d/yyyy, M/d/yy, M/d (this year), d MMMM yyyy or
  /// MMMM d, yyyy, with an optional weekday name in front (it must fit the date); then, after a blank or "T", a
  /// time as H:mm[:ss[.fffffff]] with an optional AM or PM; then an optional zone mark (Z, GMT, UTC, +hh, +hh:mm,
  /// +hhmm). A time alone falls on today's local date. FormatError for anything else.
  static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
  static std::optional<DateTime> TryParse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
  /// Text that the pattern (custom or standard) writes, read back: numbers of one-letter tokens may have one or two
  /// digits, those of longer ones exactly as many as the pattern has letters (yyy: three or four); names, AM and PM
  /// match in any case; "u" and "r" mark UTC. Missing parts: a time alone falls on today's local date, a missing
  /// year is this year, a missing month or day is 1. A pattern fault raises FormatError in the Try form too.
  static DateTime ParseExact(std::string_view text, std::string_view pattern,
                             DateTimeStyles styles = DateTimeStyles::None);
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern,
                                               DateTimeStyles styles = DateTimeStyles::None);

  size_t Hash() const { return std::hash<int64_t>()(ticks_); }

 private:
  // The constructor for ticks already known to be in range.
  struct Trusted {};
  constexpr DateTime(Trusted, int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  DateTime AddScaled(double value, int64_t ticksPerUnit) const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Core

template <>
struct std::hash<Core::DateTime> {
  size_t operator()(const Core::DateTime& value) const { return value.Hash(); }
};
