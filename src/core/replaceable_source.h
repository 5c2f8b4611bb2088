#pragma once

// A process-wide function that stands in for a piece of the outside (the time, the time zone, randomness) and that
// tests may replace from any thread. Readers take a shared copy under the lock and call it outside, so that a slow
// source holds up no other thread, and a replaced source lives until its last running call returns.

#include <memory>
#include <mutex>
#include <utility>

namespace Core {

template <class Function>
class ReplaceableSource {
 public:
  /// Installs `source`; an empty function leaves none.
  void Set(Function source) {
    auto installed = source ? std::make_shared<const Function>(std::move(source)) : nullptr;
    std::lock_guard lock(mutex_);
    source_ = std::move(installed);
  }
  /// The source installed now; null when none is.
  std::shared_ptr<const Function> Get() const {
    std::lock_guard lock(mutex_);
    return source_;
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const Function> source_;
};

}  // namespace Core
