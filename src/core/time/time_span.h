#pragma once

// A signed length of time in 100-nanosecond ticks, the unit of DateTime too.
//
// The Days..Milliseconds components carry the sign of the span (-1.5 h has Hours -1 and Minutes -30); the Total..
// forms are the whole span in one unit. Factories taking a double round to the nearest tick, halves to even; a span
// past the 64-bit tick range raises OverflowError, a not-a-number ArgumentError.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Core {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  /// The absolute length; OverflowError for MinValue, which has no positive counterpart.
  TimeSpan Duration() const;
  TimeSpan operator-() const;
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator*(double factor) const;
  TimeSpan operator/(double divisor) const;
  /// The ratio of two spans; a zero divisor gives an infinity or not-a-number, as float division does.
  double operator/(TimeSpan divisor) const { return static_cast<double>(ticks_) / static_cast<double>(divisor.ticks_); }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

  constexpr auto operator<=>(const TimeSpan&) const = default;

  /// "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the fraction only when it is not zero.
  std::string ToString() const;
  /// A standard form ("c", "t" or "T" as above; "g": "[-][d:]h:mm:ss[.FFFFFFF]"; "G": "[-]d:hh:mm:ss.fffffff") or a
  /// custom pattern of d..dddddddd, h, hh, m, mm, s, ss, f..fffffff and F..FFFFFFF, with literal text between quotes
  /// or after a backslash ("hh\\:mm\\:ss"). Custom patterns write the magnitude; any other character raises
  /// FormatError.
  std::string ToString(std::string_view pattern) const;

  size_t Hash() const { return static_cast<size_t>(ticks_ ^ (ticks_ >> 32)); }

 private:
  int64_t ticks_ = 0;
};

inline TimeSpan operator*(double factor, TimeSpan span) { return span * factor; }

}  // namespace Core

template <>
struct std::hash<Core::TimeSpan> {
  size_t operator()(const Core::TimeSpan& span) const { return span.Hash(); }
};
