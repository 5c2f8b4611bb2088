/*
 * Lets routines and worker tasks wait until an animation reaches a given state. A routine wait
 * remembers the animation's use count when made; KeepWaiting first checks the handle and that
 * count, and only then asks the derived class's KeepWaitingOn. A task wait runs its condition in a
 * loop on its own thread and publishes the end through an atomic flag. The factory functions at
 * the two ends accept an animation or a tweener, and differ in how they treat a tweener that has
 * no animation.
 */
#include "tween/engine/tween_waits.h"

#include <algorithm>
#include <chrono>

namespace Zyn::Movrakit {

// The use count identifies the run, since a pooled animation object is shared by successive runs.
TweenYieldInstruction::TweenYieldInstruction(TweenAnimation* animation)
    : Animation(animation), use_(animation ? animation->UseCount() : 0) {}

bool TweenYieldInstruction::KeepWaiting() {
  const TweenAnimation* animation = Animation.Get();
  // An empty handle keeps the routine waiting for good; it is not reported as an error.
  if (!animation) return true;
  // Once the count differs, the state fields describe someone else's run. A wait made in use 3
  // that finds use 4 therefore asks only whether use 3 completed, whatever its own condition was.
  if (animation->UseCount() != use_) return !animation->CompletedInUse(use_);
  return KeepWaitingOn(*animation);
}

// Only the Playing state ends this wait, so an animation that has already completed keeps it
// waiting until it plays again.
bool WaitForPlaying::KeepWaitingOn(const TweenAnimation& animation) const {
  return animation.State != PlayState::Playing;
}

bool WaitForStart::KeepWaitingOn(const TweenAnimation& animation) const {
  // Both tests are needed: an animation can be Playing while its delay still runs.
  return animation.State != PlayState::Playing || animation.IsDelaying;
}

bool WaitForComplete::KeepWaitingOn(const TweenAnimation& animation) const {
  return animation.State != PlayState::Completed;
}

// The limit is taken once, at construction: 5 seconds asked of a 2 second animation becomes 2, and
// a later change of the animation's Duration does not alter it. Without an animation the value is
// kept as given.
WaitForDuration::WaitForDuration(TweenAnimation* animation, float duration)
    : TweenYieldInstruction(animation), Duration(animation ? std::min(duration, animation->Duration) : duration) {}

bool WaitForDuration::KeepWaitingOn(const TweenAnimation& animation) const {
  // A completed run has passed every point of it, though its timer may have been put back.
  return animation.PlayTimer < Duration && animation.State != PlayState::Completed;
}

// Progress is compared with a fraction of the whole, so 1.5 is lowered to 1 to stay within reach.
WaitForNormalizedDuration::WaitForNormalizedDuration(TweenAnimation* animation, float normalizedDuration)
    : TweenYieldInstruction(animation), NormalizedDuration(std::clamp(normalizedDuration, 0.f, 1.f)) {}

bool WaitForNormalizedDuration::KeepWaitingOn(const TweenAnimation& animation) const {
  // Completion stops the run and puts its progress back to 0: it counts as the whole run.
  return animation.RuntimeNormalizedProgress < NormalizedDuration && animation.State != PlayState::Completed;
}

WaitForElapsedLoops::WaitForElapsedLoops(TweenAnimation* animation, int loop)
    : TweenYieldInstruction(animation), Loop(loop) {}

// With Loop 2, counters 0 and 1 keep waiting and 2 ends the wait. Completion is not tested, so the
// counter alone decides while the run lasts.
bool WaitForElapsedLoops::KeepWaitingOn(const TweenAnimation& animation) const { return animation.LoopCounter < Loop; }

namespace YieldExtension {

std::shared_ptr<Engine::CustomWait> WaitForPlaying(TweenAnimation& animation) {
  // The Movrakit qualifier is required: inside this namespace the plain name means the factory
  // function, which hides the class.
  return std::make_shared<Movrakit::WaitForPlaying>(&animation);
}
std::shared_ptr<Engine::CustomWait> WaitForStart(TweenAnimation& animation) {
  return std::make_shared<Movrakit::WaitForStart>(&animation);
}
std::shared_ptr<Engine::CustomWait> WaitForComplete(TweenAnimation& animation) {
  return std::make_shared<Movrakit::WaitForComplete>(&animation);
}
std::shared_ptr<Engine::CustomWait> WaitForDuration(TweenAnimation& animation, float duration) {
  return std::make_shared<Movrakit::WaitForDuration>(&animation, duration);
}
std::shared_ptr<Engine::CustomWait> WaitForNormalizedDuration(TweenAnimation& animation, float normalizedDuration) {
  return std::make_shared<Movrakit::WaitForNormalizedDuration>(&animation, normalizedDuration);
}
std::shared_ptr<Engine::CustomWait> WaitForElapsedLoops(TweenAnimation& animation, int loop) {
  return std::make_shared<Movrakit::WaitForElapsedLoops>(&animation, loop);
}
std::shared_ptr<Engine::CustomWait> WaitForPlaying(Tweener& tweener) {
  // Animation() may be null here, and the constructor accepts that.
  return std::make_shared<Movrakit::WaitForPlaying>(tweener.Animation());
}
std::shared_ptr<Engine::CustomWait> WaitForStart(Tweener& tweener) {
  return std::make_shared<Movrakit::WaitForStart>(tweener.Animation());
}
std::shared_ptr<Engine::CustomWait> WaitForComplete(Tweener& tweener) {
  return std::make_shared<Movrakit::WaitForComplete>(tweener.Animation());
}
std::shared_ptr<Engine::CustomWait> WaitForDuration(Tweener& tweener, float duration) {
  return std::make_shared<Movrakit::WaitForDuration>(tweener.Animation(), duration);
}
std::shared_ptr<Engine::CustomWait> WaitForNormalizedDuration(Tweener& tweener, float normalizedDuration) {
  return std::make_shared<Movrakit::WaitForNormalizedDuration>(tweener.Animation(), normalizedDuration);
}
std::shared_ptr<Engine::CustomWait> WaitForElapsedLoops(Tweener& tweener, int loop) {
  return std::make_shared<Movrakit::WaitForElapsedLoops>(tweener.Animation(), loop);
}

}  // namespace YieldExtension

WaitTask::WaitTask(std::function<bool()> condition) {
  // The thread starts at once and uses this object's members through this. worker_ is declared
  // last, so done_ and error_ are already constructed when the loop begins.
  worker_ = std::jthread([this, condition = std::move(condition)](std::stop_token stop) {
    // An exception leaving a thread's function would terminate the program, so it is caught and
    // kept for Wait().
    try {
      while (!stop.stop_requested() && condition()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } catch (...) {
      error_ = std::current_exception();
    }
    // Set on every way out: condition false, stop requested or failure. The release store comes
    // after error_ is written, so a thread that sees done_ as true with acquire also sees the
    // error.
    done_.store(true, std::memory_order_release);
    done_.notify_all();
  });
}

WaitTask::~WaitTask() {
  // The stop must be requested before the join, or the join would last until the condition turned
  // false by itself. The request is noticed between tests, so a condition that blocks delays
  // destruction.
  worker_.request_stop();
  if (worker_.joinable()) worker_.join();
}

void WaitTask::Wait() {
  // Returns at once if the task has already ended. Do not call it on the thread that must advance
  // the animation, since the condition could then never change.
  done_.wait(false, std::memory_order_acquire);
  // Failures surface only here: a routine that yields the task just sees it end.
  if (error_) std::rethrow_exception(error_);
}

namespace TaskExtension {
namespace {

// The animation is read through its handle on the worker; its state fields are whole-value reads.
std::shared_ptr<Movrakit::WaitTask> Polling(TweenAnimation* animation,
                                            std::function<bool(const TweenAnimation&)> keepWaiting) {
  Ref<TweenAnimation> handle(animation);
  // WaitTask here is the factory function of this namespace, not the class. The handle and the
  // test are captured by value because the worker outlives this call.
  return WaitTask([handle, keepWaiting = std::move(keepWaiting)] {
    const TweenAnimation* live = handle.Get();
    // Thrown on the worker, so a vanished animation ends the task with a failure, where a routine
    // wait would go on waiting.
    if (!live) ThrowNullReference();
    return keepWaiting(*live);
  });
}

}  // namespace

std::shared_ptr<Movrakit::WaitTask> WaitTask(std::function<bool()> condition) {
  return std::make_shared<Movrakit::WaitTask>(std::move(condition));
}
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForPlaying(TweenAnimation& animation) {
  return Polling(&animation, [](const TweenAnimation& a) { return a.State != PlayState::Playing; });
}
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForStart(TweenAnimation& animation) {
  return Polling(&animation, [](const TweenAnimation& a) { return a.State != PlayState::Playing || a.IsDelaying; });
}
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForComplete(TweenAnimation& animation) {
  return Polling(&animation, [](const TweenAnimation& a) { return a.State != PlayState::Completed; });
}
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForDuration(TweenAnimation& animation, float duration) {
  // The limit is captured by value, as the parameter is gone by the time the worker tests it.
  return Polling(&animation, [duration](const TweenAnimation& a) { return a.PlayTimer < duration; });
}
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForNormalizedDuration(TweenAnimation& animation, float normalized) {
  return Polling(&animation,
                 [normalized](const TweenAnimation& a) { return a.RuntimeNormalizedProgress < normalized; });
}
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForElapsedLoops(TweenAnimation& animation, int loop) {
  return Polling(&animation, [loop](const TweenAnimation& a) { return a.LoopCounter < loop; });
}
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForPlaying(Tweener& tweener) {
  // RequireAnimation throws in the caller before any thread starts, so a tweener without an
  // animation yields no task at all, unlike the routine waits.
  return AsyncWaitForPlaying(tweener.RequireAnimation());
}
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForStart(Tweener& tweener) {
  return AsyncWaitForStart(tweener.RequireAnimation());
}
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForComplete(Tweener& tweener) {
  return AsyncWaitForComplete(tweener.RequireAnimation());
}
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForDuration(Tweener& tweener, float duration) {
  return AsyncWaitForDuration(tweener.RequireAnimation(), duration);
}
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForNormalizedDuration(Tweener& tweener, float normalizedDuration) {
  return AsyncWaitForNormalizedDuration(tweener.RequireAnimation(), normalizedDuration);
}
std::shared_ptr<Movrakit::WaitTask> AsyncWaitForElapsedLoops(Tweener& tweener, int loop) {
  return AsyncWaitForElapsedLoops(tweener.RequireAnimation(), loop);
}

}  // namespace TaskExtension

}  // namespace Zyn::Movrakit
