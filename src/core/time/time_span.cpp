/*
 * Converts unit counts to 64-bit ticks, does checked arithmetic on them and writes them as text.
 * What passes through a double ends in FromDoubleTicks, which rounds it and checks the range; the
 * integer paths check for overflow themselves. For text, both the standard forms and FormatCustom
 * first break the ticks into an unsigned magnitude with Split, then append part by part.
 */
#include "core/time/time_span.h"

#include <cmath>

#include "core/errors.h"
#include "core/time/custom_pattern.h"

namespace Core {

namespace {

using CustomPattern::AppendPadded;
using CustomPattern::RunLength;

constexpr int64_t FractionTicks = TimeSpan::TicksPerSecond;

// 2^63 as a double: every double below it (and at or above -2^63) converts to int64_t exactly after rounding.
constexpr double TickLimit = 9223372036854775808.0;

// Not-a-number needs its own test, as it compares false with both limits; an infinity is caught by
// the range check. In the default rounding mode 2.5 ticks become 2 and 3.5 become 4.
TimeSpan FromDoubleTicks(double ticks) {
  if (std::isnan(ticks)) throw ArgumentError("a time span cannot be not-a-number");
  double rounded = std::nearbyint(ticks);
  // The comparisons differ because int64_t reaches -2^63 but stops one short of 2^63. They must
  // come before the cast, which is undefined for a value out of range.
  if (rounded >= TickLimit || rounded < -TickLimit) throw OverflowError("the time span is too long");
  return TimeSpan(static_cast<int64_t>(rounded));
}

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
  return FromDoubleTicks(value * static_cast<double>(ticksPerUnit));
}

// The magnitude of a span split into its parts; unsigned, so that MinValue has one too.
struct Parts {
  bool negative;
  uint64_t days, hours, minutes, seconds, fraction;
};

Parts Split(int64_t ticks) {
  // Negating in unsigned arithmetic wraps, so INT64_MIN gives 2^63 instead of overflowing. For
  // -1.5 h, or -54'000'000'000 ticks, the parts are hours 1 and minutes 30, with negative set.
  uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
  return {ticks < 0,
          magnitude / TimeSpan::TicksPerDay,
          magnitude / TimeSpan::TicksPerHour % 24,
          magnitude / TimeSpan::TicksPerMinute % 60,
          magnitude / TimeSpan::TicksPerSecond % 60,
          magnitude % FractionTicks};
}

// The first `count` of the seven fraction digits; without trailing zeros when `trim` is set.
void AppendFraction(std::string& out, uint64_t fraction, int count, bool trim) {
  // Digits are cut, not rounded: 1'239'999 with a count of 2 keeps 12.
  for (int drop = 7 - count; drop > 0; --drop) fraction /= 10;
  if (trim) {
    // The count falls with each dropped zero so that leading zeros survive: 500'000 at three
    // digits is 050, and trimming leaves 5 with a count of 2, written 05.
    while (count > 0 && fraction % 10 == 0) {
      fraction /= 10;
      --count;
    }
    if (count == 0) return;
  }
  AppendPadded(out, fraction, count);
}

[[noreturn]] void BadPattern(std::string_view pattern) {
  throw FormatError("'" + std::string(pattern) + "' is not a time span format");
}

std::string FormatCustom(int64_t ticks, std::string_view pattern) {
  Parts parts = Split(ticks);
  std::string out;
  for (size_t at = 0; at < pattern.size();) {
    char c = pattern[at];
    int run = RunLength(pattern, at);
    switch (c) {
      case 'd':
        if (run > 8) BadPattern(pattern);
        AppendPadded(out, parts.days, run);
        break;
      case 'h':
      case 'm':
      case 's': {
        if (run > 2) BadPattern(pattern);
        uint64_t value = c == 'h' ? parts.hours : c == 'm' ? parts.minutes : parts.seconds;
        AppendPadded(out, value, run);
        break;
      }
      case 'f':
      case 'F':
        if (run > 7) BadPattern(pattern);
        AppendFraction(out, parts.fraction, run, c == 'F');
        break;
      case '\'':
      case '"': {
        // The literal ends at the next quote of the same kind, so the other kind may stand inside
        // it. The run then becomes the length with both quotes, which resumes the scan after the
        // closing one.
        size_t close = pattern.find(c, at + 1);
        if (close == std::string_view::npos) BadPattern(pattern);
        out.append(pattern.substr(at + 1, close - at - 1));
        run = static_cast<int>(close - at + 1);
        break;
      }
      case '\\':
        if (at + 1 >= pattern.size()) BadPattern(pattern);
        out += pattern[at + 1];
        run = 2;
        break;
      case '%':
        // "%h" lets a single token stand as a whole pattern; the token itself is read on the next turn.
        if (at + 1 >= pattern.size() || pattern[at + 1] == '%') BadPattern(pattern);
        run = 1;
        break;
      default: BadPattern(pattern);
    }
    at += static_cast<size_t>(run);
  }
  return out;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // Each part is at most 2^31, so the sum in milliseconds cannot overflow before the range check.
  int64_t total =
      ((int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000) + milliseconds;
  // The limit is 922'337'203'685'477 ms, the most whole milliseconds whose ticks fit; testing it
  // first keeps the multiplication below from overflowing.
  constexpr int64_t limit = INT64_MAX / TicksPerMillisecond;
  if (total > limit || total < -limit) throw ArgumentOutOfRangeError("the time span is too long");
  ticks_ = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const {
  if (ticks_ == INT64_MIN) throw OverflowError("the shortest time span has no positive duration");
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::operator-() const {
  if (ticks_ == INT64_MIN) throw OverflowError("the shortest time span cannot be negated");
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum;
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) throw OverflowError("the time span is too long");
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t difference;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) throw OverflowError("the time span is too long");
  return TimeSpan(difference);
}

// A double holds whole numbers exactly only up to 2^53, about 28.5 years of ticks, so longer spans
// may lose their last digits.
TimeSpan TimeSpan::operator*(double factor) const { return FromDoubleTicks(static_cast<double>(ticks_) * factor); }

// A zero divisor turns a non-zero span into an infinity, hence OverflowError, and a zero span into
// not-a-number, hence ArgumentError.
TimeSpan TimeSpan::operator/(double divisor) const { return FromDoubleTicks(static_cast<double>(ticks_) / divisor); }

std::string TimeSpan::ToString() const { return ToString("c"); }

std::string TimeSpan::ToString(std::string_view pattern) const {
  // The length decides the reading: "h" alone is taken as a standard form and raises FormatError,
  // while "%h" writes the hours.
  if (pattern.size() > 1) return FormatCustom(ticks_, pattern);
  Parts parts = Split(ticks_);
  std::string out = parts.negative ? "-" : "";
  char form = pattern.empty() ? 'c' : pattern[0];
  switch (form) {
    case 'c':
    case 't':
    case 'T':
      if (parts.days) {
        AppendPadded(out, parts.days, 1);
        out += '.';
      }
      AppendPadded(out, parts.hours, 2);
      break;
    case 'g':
      if (parts.days) {
        AppendPadded(out, parts.days, 1);
        out += ':';
      }
      AppendPadded(out, parts.hours, 1);
      break;
    case 'G':
      AppendPadded(out, parts.days, 1);
      out += ':';
      AppendPadded(out, parts.hours, 2);
      break;
    default: BadPattern(pattern);
  }
  out += ':';
  AppendPadded(out, parts.minutes, 2);
  out += ':';
  AppendPadded(out, parts.seconds, 2);
  // Testing for a non-zero fraction means the point is not left without digits when g trims zeros:
  // half a second ends in .5 with g and .5000000 with c.
  if (form == 'G' || parts.fraction) {
    out += '.';
    AppendFraction(out, parts.fraction, 7, form == 'g');
  }
  return out;
}

}  // namespace Core
