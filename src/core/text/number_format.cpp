#include "core/text/number_format.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace Core {

namespace {

struct CurrentFormat {
  std::mutex mutex;
  std::vector<std::unique_ptr<const NumberFormat>> kept;  // never shrinks, so references handed out stay valid
  std::atomic<const NumberFormat*> current{&NumberFormat::Invariant()};
};

CurrentFormat& State() {
  static CurrentFormat* state = new CurrentFormat;  // lives for the process, also through static destruction
  return *state;
}

}  // namespace

const NumberFormat& NumberFormat::Invariant() {
  static const NumberFormat* invariant = new NumberFormat;
  return *invariant;
}

const NumberFormat& NumberFormat::Current() { return *State().current.load(std::memory_order_acquire); }

void NumberFormat::SetCurrent(const NumberFormat& format) {
  CurrentFormat& state = State();
  std::lock_guard lock(state.mutex);
  state.kept.push_back(std::make_unique<const NumberFormat>(format));
  state.current.store(state.kept.back().get(), std::memory_order_release);
}

}  // namespace Core
