#pragma once

#include <atomic>

namespace Zyn::Movrakit {

/// A value that the main thread writes and a worker may read (the task waits poll an animation's state). Each read and
/// write is whole, with relaxed order: a reader never sees a torn value, only a value that may be a little late.
template <class T>
class Relaxed {
 public:
  Relaxed(T value = T()) : value_(value) {}
  Relaxed(const Relaxed& other) : value_(other.Load()) {}
  Relaxed& operator=(const Relaxed& other) { return *this = other.Load(); }
  Relaxed& operator=(T value) {
    value_.store(value, std::memory_order_relaxed);
    return *this;
  }
  operator T() const { return Load(); }
  T Load() const { return value_.load(std::memory_order_relaxed); }
  /// Only the one writer may add: the sum is read and written as two steps.
  Relaxed& operator+=(T delta) { return *this = Load() + delta; }

 private:
  std::atomic<T> value_;
};

}  // namespace Zyn::Movrakit
