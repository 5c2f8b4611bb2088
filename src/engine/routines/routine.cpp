#include "engine/routines/routine.h"

#include <utility>

namespace Engine {
namespace {
const Yield nothing;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    Release();
    frame_ = std::exchange(other.frame_, {});
  }
  return *this;
}

Routine::~Routine() { Release(); }

void Routine::Release() {
  if (!frame_) return;
  // A frame that is running cannot be destroyed under itself; the runner never lets that happen, and should anything
  // else try, the frame is left to finish its step and leaks rather than crash.
  if (!frame_.promise().running) frame_.destroy();
  frame_ = {};
}

bool Routine::MoveNext() {
  if (IsFinished()) return false;
  promise_type& promise = frame_.promise();
  if (promise.running) throw InvalidOperationError("a routine cannot advance itself");
  promise.current = Yield();
  promise.running = true;
  frame_.resume();
  promise.running = false;
  if (promise.error) {
    promise.current = Yield();
    std::rethrow_exception(std::exchange(promise.error, {}));
  }
  if (frame_.done()) {
    promise.current = Yield();
    return false;
  }
  return true;
}

const Yield& Routine::Current() const { return IsFinished() ? nothing : frame_.promise().current; }

}  // namespace Engine
