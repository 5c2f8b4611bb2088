#include "core/time/time_zone.h"

#include <time.h>

#include <memory>
#include <utility>

#include "core/replaceable_source.h"

namespace Core::TimeZone {

namespace {

ReplaceableSource<OffsetSource>& Shared() {
  static ReplaceableSource<OffsetSource> source;
  return source;
}

DateTime AsUtc(int64_t ticks) { return DateTime::FromTicksClamped(ticks, DateTimeKind::Utc); }

}  // namespace

void SetSource(OffsetSource source) { Shared().Set(std::move(source)); }

void SetFixedOffset(TimeSpan offset) {
  SetSource([offset](DateTime) { return offset; });
}

void UseSystem() { SetSource(nullptr); }

TimeSpan UtcOffset(DateTime utc) {
  // The source runs outside the lock, so that a slow one holds up no other thread.
  auto source = Shared().Get();
  return source ? (*source)(utc.SpecifyKind(DateTimeKind::Utc)) : SystemUtcOffset(utc);
}

TimeSpan LocalOffset(DateTime local) {
  // A day either side of the reading, taken as UTC, lies before and after any change of offset that concerns it.
  int64_t ticks = local.Ticks();
  TimeSpan before = UtcOffset(AsUtc(ticks - TimeSpan::TicksPerDay));
  TimeSpan after = UtcOffset(AsUtc(ticks + TimeSpan::TicksPerDay));
  if (before == after) return before;
  auto fits = [&](TimeSpan offset) { return UtcOffset(AsUtc(ticks - offset.Ticks())) == offset; };
  bool beforeFits = fits(before);
  if (beforeFits != fits(after)) return beforeFits ? before : after;
  return before < after ? before : after;
}

TimeSpan SystemUtcOffset(DateTime utc) {
  int64_t since = utc.Ticks() - DateTime::UnixEpochTicks;
  int64_t seconds = since / TimeSpan::TicksPerSecond;
  if (since % TimeSpan::TicksPerSecond < 0) --seconds;
  time_t stamp = static_cast<time_t>(seconds);
  // localtime_r reads TZ only once unless told to look again.
  tzset();
  struct tm local {};
  if (!localtime_r(&stamp, &local)) return TimeSpan();
  return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

}  // namespace Core::TimeZone
