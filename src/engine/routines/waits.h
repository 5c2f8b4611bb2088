#pragma once

// What a routine can wait for, besides a frame (yield nothing), another routine (yield it, or its handle) and a flag.
//
// Wait objects hold only what the wait is; the routine runner keeps the deadline, so one object may be yielded by many
// routines at once, or cached and yielded again and again. Every wait but the fixed-step and end-of-frame ones is
// first tested in the frame after it was yielded, so a wait of zero or fewer seconds ends in a later frame.

#include <type_traits>
#include <utility>

#include "core/delegate.h"
#include "engine/fwd.h"

namespace Engine {

/// Seconds of game time (scaled): it does not end while the time scale is 0.
struct WaitForSeconds {
  float seconds = 0;
  explicit WaitForSeconds(float seconds) : seconds(seconds) {}
};

/// Seconds of unscaled time; the time scale does not slow it.
struct WaitForRealSeconds {
  float seconds = 0;
  explicit WaitForRealSeconds(float seconds) : seconds(seconds) {}
};

/// Resumes at the end of the frame, after drawing: this frame's end when yielded before it.
struct WaitForEndOfFrame {};

/// Resumes after the next fixed step's physics. Yielded inside a fixed hook, that is the same step's.
struct WaitForFixedStep {};

/// Resumes in the first frame whose test of the predicate gives true; tested once a frame.
struct WaitUntil {
  Func<bool> predicate;
  /// Any callable: a function, a method delegate, a lambda with or without captures.
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, WaitUntil>)
  explicit WaitUntil(F&& predicate) : predicate(Func<bool>(std::forward<F>(predicate))) {}
};

/// Resumes in the first frame whose test of the predicate gives false; tested once a frame.
struct WaitWhile {
  Func<bool> predicate;
  /// Any callable: a function, a method delegate, a lambda with or without captures.
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, WaitWhile>)
  explicit WaitWhile(F&& predicate) : predicate(Func<bool>(std::forward<F>(predicate))) {}
};

/// The base of waits with a test of their own. Yield one by `std::shared_ptr`; the runner asks `KeepWaiting()` once a
/// frame and resumes the routine in the first frame in which it is false. A wait that keeps state of its own (a count)
/// is shared at the caller's choice.
class CustomWait {
 public:
  virtual ~CustomWait() = default;
  virtual bool KeepWaiting() = 0;
};

}  // namespace Engine
