#pragma once

// Wait objects of the framework: a routine that yields one (by std::shared_ptr) resumes in the first frame in which
// its test says to stop waiting. The runner asks once a frame.

#include <memory>

#include "core/delegate.h"
#include "engine/routines/waits.h"
#include "extensions/zyn.h"

namespace Zyn::Async {

/// Keeps waiting while the condition is false.
class WaitForCondition final : public CustomWait {
 public:
  explicit WaitForCondition(Func<bool> condition) : Condition(std::move(condition)) {}
  Func<bool> Condition;
  bool KeepWaiting() override { return !Condition(); }
};

/// Waits until more than `WaitTime` seconds of a time of the caller's own have passed: each poll adds what
/// `DeltaTimeGetter` gives, and the wait ends at the first poll that takes the total past `WaitTime`. Once ended it
/// stays ended until Restart. An empty getter fails at the first poll.
class WaitForSecondsUserTime final : public CustomWait {
 public:
  /// Counts the engine's scaled frame time.
  explicit WaitForSecondsUserTime(float time);
  WaitForSecondsUserTime(float time, Func<float> deltaTimeGetter);

  float WaitTime;
  Func<float> DeltaTimeGetter;

  bool KeepWaiting() override;
  /// Counts from zero again.
  void Restart() { elapsed_ = 0; }

 private:
  float elapsed_ = 0;
};

}  // namespace Zyn::Async
