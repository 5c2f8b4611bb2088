/*
 * Builds small resumable step machines for deferred work and starts them on a host behaviour. Each
 * one advances through MoveNext, which either hands over a value and returns true or ends for good
 * and returns false; a shared base keeps the step number and the last value. The builder functions
 * only wrap such a routine in a shared pointer, and the functions that start one pass it to the
 * host through a helper that checks for null.
 */
#include "extensions/schedule_extension.h"

#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/type.h"  // scene.h uses REFLECT without it
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Zyn::Extension::ScheduleExtension {
namespace {

// What the routines below share: the step to resume at and the value last handed over.
class StepRoutine : public IRoutine {
 public:
  const Yield& Current() const override { return current_; }

 protected:
  // Hands `value` over and asks to be resumed when it is over.
  bool Hand(Yield value) {
    current_ = std::move(value);
    ++step_;
    return true;
  }
  // Ends the routine: this step and every later one return false.
  bool End() {
    // Drops the last value, so an ended routine holds on to no nested routine or wait that it once
    // yielded.
    current_ = Yield();
    step_ = Ended;
    return false;
  }
  // Negative, so it cannot be mistaken for the number of values handed over, which counts up from
  // 0.
  static constexpr int Ended = -1;
  int step_ = 0;

 private:
  Yield current_;
};

class DelayRoutine final : public StepRoutine {
 public:
  DelayRoutine(Action action, float seconds, bool timeScale)
      : action_(std::move(action)), seconds_(seconds), timeScale_(timeScale) {}
  bool MoveNext() override {
    if (step_ == Ended) return End();
    // The wait is handed over even for zero or negative seconds, so the action runs in the second
    // step at the earliest.
    if (step_ == 0) return timeScale_ ? Hand(WaitForSeconds(seconds_)) : Hand(WaitForRealSeconds(seconds_));
    action_();
    return End();
  }

 private:
  Action action_;
  float seconds_;
  bool timeScale_;
};

class NextFrameRoutine final : public StepRoutine {
 public:
  NextFrameRoutine(Action action, int count) : action_(std::move(action)), count_(count) {}
  bool MoveNext() override {
    if (step_ == Ended) return End();
    if (step_ == 0) {
      repetitions_ = 0;
    } else {
      action_();
      ++repetitions_;
    }
    // With a count of 2 the first step only waits, the second runs the action and waits again, and
    // the third runs it and ends. A count of 0 or less ends in the first step.
    return repetitions_ >= count_ ? End() : Hand(nullptr);
  }

 private:
  Action action_;
  int count_;
  int repetitions_ = 0;
};

class WhenRoutine final : public StepRoutine {
 public:
  WhenRoutine(Action action, Func<bool> condition) : action_(std::move(action)), condition_(std::move(condition)) {}
  bool MoveNext() override {
    if (step_ == Ended) return End();
    // The test comes before any yield, so a condition that already holds runs the action in the
    // first step. An empty condition is caught before it would be called.
    if (!condition_ || condition_()) {
      action_();
      return End();
    }
    return Hand(nullptr);
  }

 private:
  Action action_;
  Func<bool> condition_;
};

class UntilRoutine final : public StepRoutine {
 public:
  UntilRoutine(Action action, Func<bool> condition) : action_(std::move(action)), condition_(std::move(condition)) {}
  bool MoveNext() override {
    // The order of the tests matters: an ended routine does not ask the condition again, and an
    // empty condition is not called. Answers of false, false, true run the action twice and then
    // end.
    if (step_ == Ended || !condition_ || condition_()) return End();
    action_();
    return Hand(nullptr);
  }

 private:
  Action action_;
  Func<bool> condition_;
};

class EndOfFrameRoutine final : public StepRoutine {
 public:
  explicit EndOfFrameRoutine(Action action) : action_(std::move(action)) {}
  bool MoveNext() override {
    if (step_ == Ended) return End();
    if (step_ == 0) return Hand(WaitForEndOfFrame());
    action_();
    return End();
  }

 private:
  Action action_;
};

class AfterFramesRoutine final : public StepRoutine {
 public:
  AfterFramesRoutine(Action action, int frames) : action_(std::move(action)), frames_(frames) {}
  bool MoveNext() override {
    if (step_ == Ended) return End();
    if (step_ == 0) waited_ = 0;
    // Tested before a wait is counted: for 2 frames the first two steps wait and the third runs
    // the action, while 0 or fewer runs it in the first step.
    if (waited_ >= frames_) {
      action_();
      return End();
    }
    ++waited_;
    return Hand(nullptr);
  }

 private:
  Action action_;
  int frames_;
  int waited_ = 0;
};

template <class Producer>
class ProducedRoutine final : public StepRoutine {
 public:
  explicit ProducedRoutine(Producer producer) : producer_(std::move(producer)) {}
  bool MoveNext() override {
    // The producer is not called until the routine is first advanced. A Yield can be built from
    // either result type, which lets one template serve both overloads.
    if (step_ == 0) return Hand(Yield(producer_()));
    return End();
  }

 private:
  Producer producer_;
};

// Runs a tree of routines as one. `advancing_` is the innermost routine and `parents_` holds those
// waiting on it, outermost first. If an outer routine yields an inner one that yields null, the
// outer goes on the stack and the null is handed on; once the inner ends, the outer is taken back
// and resumed within the same step.
class FixedRoutine final : public StepRoutine {
 public:
  explicit FixedRoutine(std::shared_ptr<IRoutine> routine) : given_(std::move(routine)) {}
  bool MoveNext() override {
    if (step_ == Ended) return End();
    if (step_ == 0) {
      parents_.clear();
      advancing_ = given_;
      // A null routine is noticed at the first step, not when the wrapper is built.
      if (!advancing_) ThrowNullReference();
    }
    for (;;) {
      if (!advancing_->MoveNext()) {
        if (parents_.empty()) {
          // Both references go, so the finished routine is not kept alive by a wrapper that is
          // still held somewhere.
          advancing_.reset();
          given_.reset();
          return End();
        }
        advancing_ = std::move(parents_.back());
        parents_.pop_back();
        continue;
      }
      const Yield& value = advancing_->Current();
      if (value.GetKind() == Yield::Kind::Routine) {
        std::shared_ptr<IRoutine> nested = value.Nested();
        parents_.push_back(std::move(advancing_));
        advancing_ = std::move(nested);
        continue;
      }
      // Loops instead of returning, so a routine that yields nothing but true runs to its end in a
      // single step.
      if (value.IsTrue()) continue;
      return Hand(value);
    }
  }

 private:
  std::shared_ptr<IRoutine> given_;
  std::vector<std::shared_ptr<IRoutine>> parents_;
  std::shared_ptr<IRoutine> advancing_;
};

Behaviour& RequireHost(Behaviour* host) {
  if (!host) throw ArgumentNullError("a deferred action needs a host behaviour", "host");
  return *host;
}

RoutineHandle StartOn(Behaviour* host, std::shared_ptr<IRoutine> routine) {
  return RequireHost(host).StartRoutine(std::move(routine));
}

}  // namespace

std::shared_ptr<IRoutine> ExecuteDelayRoutine(Action action, float seconds, bool timeScale) {
  return std::make_shared<DelayRoutine>(std::move(action), seconds, timeScale);
}
std::shared_ptr<IRoutine> ExecuteNextFrameRoutine(Action action, int count) {
  return std::make_shared<NextFrameRoutine>(std::move(action), count);
}
std::shared_ptr<IRoutine> ExecuteWhenRoutine(Action action, Func<bool> condition) {
  return std::make_shared<WhenRoutine>(std::move(action), std::move(condition));
}
std::shared_ptr<IRoutine> ExecuteUntilRoutine(Action action, Func<bool> condition) {
  return std::make_shared<UntilRoutine>(std::move(action), std::move(condition));
}
std::shared_ptr<IRoutine> ExecuteEndOfFrameRoutine(Action action) {
  return std::make_shared<EndOfFrameRoutine>(std::move(action));
}
std::shared_ptr<IRoutine> ExecuteAfterFramesRoutine(Action action, int frames) {
  return std::make_shared<AfterFramesRoutine>(std::move(action), frames);
}
std::shared_ptr<IRoutine> CoNestedRoutine(Func<std::shared_ptr<IRoutine>> producer) {
  return std::make_shared<ProducedRoutine<Func<std::shared_ptr<IRoutine>>>>(std::move(producer));
}
std::shared_ptr<IRoutine> CoNestedRoutine(Func<Routine> producer) {
  return std::make_shared<ProducedRoutine<Func<Routine>>>(std::move(producer));
}
std::shared_ptr<IRoutine> ToFixedRoutine(std::shared_ptr<IRoutine> routine) {
  return std::make_shared<FixedRoutine>(std::move(routine));
}

RoutineHandle ExecuteDelay(Behaviour* host, Action action, float seconds, bool timeScale) {
  return StartOn(host, ExecuteDelayRoutine(std::move(action), seconds, timeScale));
}
RoutineHandle ExecuteNextFrame(Behaviour* host, Action action, int count) {
  return StartOn(host, ExecuteNextFrameRoutine(std::move(action), count));
}
RoutineHandle ExecuteWhen(Behaviour* host, Action action, Func<bool> condition) {
  return StartOn(host, ExecuteWhenRoutine(std::move(action), std::move(condition)));
}
RoutineHandle ExecuteUntil(Behaviour* host, Action action, Func<bool> condition) {
  return StartOn(host, ExecuteUntilRoutine(std::move(action), std::move(condition)));
}
RoutineHandle ExecuteEndOfFrame(Behaviour* host, Action action) {
  return StartOn(host, ExecuteEndOfFrameRoutine(std::move(action)));
}
RoutineHandle ExecuteAfterFrames(Behaviour* host, Action action, int frames) {
  return StartOn(host, ExecuteAfterFramesRoutine(std::move(action), frames));
}
RoutineHandle Co(Behaviour* host, Func<std::shared_ptr<IRoutine>> producer) {
  return StartOn(host, CoNestedRoutine(std::move(producer)));
}
RoutineHandle Co(Behaviour* host, Func<Routine> producer) {
  return StartOn(host, CoNestedRoutine(std::move(producer)));
}

RoutineHandle RestartRoutine(Behaviour* host, std::string_view methodName) {
  Behaviour& behaviour = RequireHost(host);
  // Stopping must come first: done afterwards, it would also end the routine just started, which
  // goes by the same name.
  behaviour.StopRoutine(methodName);
  return behaviour.StartRoutine(methodName);
}

RoutineHandle StartRoutineSync(Behaviour* host, std::shared_ptr<IRoutine> routine) {
  return StartOn(host, ToFixedRoutine(std::move(routine)));
}
RoutineHandle StartRoutineSync(Behaviour* host, Routine routine) {
  return StartOn(host, ToFixedRoutine(std::make_shared<Routine>(std::move(routine))));
}

bool IsTemplate(const Behaviour* host) {
  if (!host) throw ArgumentNullError("IsTemplate needs a host behaviour", "host");
  return !host->Owner().GetScene().Name().has_value();
}

}  // namespace Zyn::Extension::ScheduleExtension
