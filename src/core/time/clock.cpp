#include "core/time/clock.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <utility>

#include "core/time/date_time.h"

namespace Core::Clock {

namespace {

struct State {
  std::mutex mutex;
  std::shared_ptr<const Source> source;
};

State& Shared() {
  static State state;
  return state;
}

}  // namespace

void SetSource(Source source) {
  auto installed = source ? std::make_shared<const Source>(std::move(source)) : nullptr;
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.source = std::move(installed);
}

int64_t UtcTicks() {
  std::shared_ptr<const Source> source;
  {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    source = state.source;
  }
  return source ? (*source)() : SystemUtcTicks();
}

int64_t SystemUtcTicks() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  auto since = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpochTicks + since.count();
}

}  // namespace Core::Clock
