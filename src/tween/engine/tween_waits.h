#pragma once

// Waits on an animation, for routines (`co_yield YieldExtension::WaitForComplete(tweener)`) and for tasks polled from
// a worker thread (`TaskExtension`). A wait follows the run it was made in: when the animation goes back to the pool
// and serves another tween, the wait ends if its own run completed and otherwise never ends, as on an animation that
// was stopped. A wait made on a tweener reads the tweener's animation once, when it is made; a tweener without one
// makes a wait that never ends. Routine waits are tested once a frame on the main thread.

#include <atomic>
#include <exception>
#include <memory>
#include <thread>

#include "core/delegate.h"
#include "engine/routines/waits.h"
#include "tween/engine/tween_animation.h"

namespace Zyn::Movrakit {

/// The base of the routine waits: the animation and the use of it that the wait follows.
class TweenYieldInstruction : public Engine::CustomWait {
 public:
  explicit TweenYieldInstruction(TweenAnimation* animation);
  Ref<TweenAnimation> Animation;

  bool KeepWaiting() final;

 protected:
  /// The test on the animation while it still serves the wait's run.
  virtual bool KeepWaitingOn(const TweenAnimation& animation) const = 0;

 private:
  uint32_t use_ = 0;
};

/// Until the animation plays.
class WaitForPlaying final : public TweenYieldInstruction {
 public:
  using TweenYieldInstruction::TweenYieldInstruction;

 protected:
  bool KeepWaitingOn(const TweenAnimation& animation) const override;
};

/// Until it plays and its delay has run out.
class WaitForStart final : public TweenYieldInstruction {
 public:
  using TweenYieldInstruction::TweenYieldInstruction;

 protected:
  bool KeepWaitingOn(const TweenAnimation& animation) const override;
};

/// Until it completes; a stopped animation never does.
class WaitForComplete final : public TweenYieldInstruction {
 public:
  using TweenYieldInstruction::TweenYieldInstruction;

 protected:
  bool KeepWaitingOn(const TweenAnimation& animation) const override;
};

/// Until `Duration` seconds into a pass (at most the animation's Duration when made), or completion.
class WaitForDuration final : public TweenYieldInstruction {
 public:
  WaitForDuration(TweenAnimation* animation, float duration);
  float Duration = 0;

 protected:
  bool KeepWaitingOn(const TweenAnimation& animation) const override;
};

/// Until the progress reaches `NormalizedDuration` (clamped to 0..1), or completion.
class WaitForNormalizedDuration final : public TweenYieldInstruction {
 public:
  WaitForNormalizedDuration(TweenAnimation* animation, float normalizedDuration);
  float NormalizedDuration = 0;

 protected:
  bool KeepWaitingOn(const TweenAnimation& animation) const override;
};

/// Until `Loop` passes (or cycles) are done.
class WaitForElapsedLoops final : public TweenYieldInstruction {
 public:
  WaitForElapsedLoops(TweenAnimation* animation, int loop);
  int Loop = 0;

 protected:
  bool KeepWaitingOn(const TweenAnimation& animation) const override;
};

/// Routine waits; each gives a new wait object to yield.
namespace YieldExtension {
std::shared_ptr<Engine::CustomWait> WaitForPlaying(TweenAnimation& animation);
std::shared_ptr<Engine::CustomWait> WaitForStart(TweenAnimation& animation);
std::shared_ptr<Engine::CustomWait> WaitForComplete(TweenAnimation& animation);
std::shared_ptr<Engine::CustomWait> WaitForDuration(TweenAnimation& animation, float duration);
std::shared_ptr<Engine::CustomWait> WaitForNormalizedDuration(TweenAnimation& animation, float normalizedDuration);
std::shared_ptr<Engine::CustomWait> WaitForElapsedLoops(TweenAnimation& animation, int loop);
std::shared_ptr<Engine::CustomWait> WaitForPlaying(Tweener& tweener);
std::shared_ptr<Engine::CustomWait> WaitForStart(Tweener& tweener);
std::shared_ptr<Engine::CustomWait> WaitForComplete(Tweener& tweener);
std::shared_ptr<Engine::CustomWait> WaitForDuration(Tweener& tweener, float duration);
std::shared_ptr<Engine::CustomWait> WaitForNormalizedDuration(Tweener& tweener, float normalizedDuration);
std::shared_ptr<Engine::CustomWait> WaitForElapsedLoops(Tweener& tweener, int loop);
}  // namespace YieldExtension

/// A condition polled on a worker thread: tested at once, then after each millisecond of sleep, until it is false.
/// A routine may yield the task itself to wait for it on the main thread. Destroying the task stops the worker and
/// joins it. A condition that throws ends the task with that failure.
class WaitTask final : public Engine::CustomWait {
 public:
  explicit WaitTask(std::function<bool()> condition);
  ~WaitTask() override;
  WaitTask(const WaitTask&) = delete;
  WaitTask& operator=(const WaitTask&) = delete;

  bool IsCompleted() const { return done_.load(std::memory_order_acquire); }
  /// Blocks the calling thread until the task ends; rethrows the condition's failure.
  void Wait();
  bool KeepWaiting() override { return !IsCompleted(); }

 private:
  std::atomic<bool> done_{false};
  std::exception_ptr error_;
  std::jthread worker_;
};

/// Task waits: the conditions of the routine waits, polled on a worker. The duration and progress forms compare with
/// the values as given, unclamped.
namespace TaskExtension {
std::shared_ptr<WaitTask> WaitTask(std::function<bool()> condition);
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForPlaying(TweenAnimation& animation);
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForStart(TweenAnimation& animation);
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForComplete(TweenAnimation& animation);
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForDuration(TweenAnimation& animation, float duration);
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForNormalizedDuration(TweenAnimation& animation, float normalizedDuration);
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForElapsedLoops(TweenAnimation& animation, int loop);
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForPlaying(Tweener& tweener);
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForStart(Tweener& tweener);
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForComplete(Tweener& tweener);
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForDuration(Tweener& tweener, float duration);
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForNormalizedDuration(Tweener& tweener, float normalizedDuration);
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForElapsedLoops(Tweener& tweener, int loop);
}  // namespace TaskExtension

}  // namespace Zyn::Movrakit
