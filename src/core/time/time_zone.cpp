#include "core/time/time_zone.h"

#include <time.h>

#include <memory>
#include <mutex>
#include <utility>

namespace Core::TimeZone {

namespace {

struct State {
  std::mutex mutex;
  std::shared_ptr<const OffsetSource> source;
};

State& Shared() {
  static State state;
  return state;
}

std::shared_ptr<const OffsetSource> Current() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  return state.source;
}

DateTime AsUtc(int64_t ticks) { return DateTime::FromTicksClamped(ticks, DateTimeKind::Utc); }

}  // namespace

void SetSource(OffsetSource source) {
  auto installed = source ? std::make_shared<const OffsetSource>(std::move(source)) : nullptr;
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.source = std::move(installed);
}

void SetFixedOffset(TimeSpan offset) {
  SetSource([offset](DateTime) { return offset; });
}

void UseSystem() { SetSource(nullptr); }

TimeSpan UtcOffset(DateTime utc) {
  // The source runs outside the lock, so that a slow one holds up no other thread.
  auto source = Current();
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
