/*
 * Reads the UTC time from one process-wide source that can be swapped at run time, and falls back
 * to the system clock while none is installed.
 */
#include "core/time/clock.h"

#include <chrono>
#include <memory>
#include <utility>

#include "core/replaceable_source.h"
#include "core/time/date_time.h"

namespace Core::Clock {

namespace {

ReplaceableSource<Source>& Shared() {
  static ReplaceableSource<Source> source;
  return source;
}

}  // namespace

void SetSource(Source source) { Shared().Set(std::move(source)); }

int64_t UtcTicks() {
  // This shared_ptr keeps the source alive until the call returns.
  const std::shared_ptr<const Source> source = Shared().Get();
  return source ? (*source)() : SystemUtcTicks();
}

int64_t SystemUtcTicks() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  auto since = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpochTicks + since.count();
}

}  // namespace Core::Clock
