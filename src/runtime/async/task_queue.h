#pragma once

// A sequential task queue: each task runs its action once and then waits, a frame at a time, for its own
// done-condition; then the next task runs, in the same frame when the condition held at once. The queue's routine
// runs on the AsyncTaskManager's hidden object. Main thread only.

#include <memory>
#include <vector>

#include "core/delegate.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "extensions/zyn.h"

namespace Zyn::Async {

class SingleTask {
 public:
  SingleTask() = default;
  /// A missing condition always holds.
  explicit SingleTask(Core::Action action, Func<bool> condition = {});
  virtual ~SingleTask() = default;

  Core::Action Action;
  Func<bool> Condition;

  /// Runs the action, only the first time.
  void Execute();
  bool Check() const { return !Condition || Condition(); }

 private:
  bool executing_ = false;
};

/// The host of the task queues' routines: a hidden object named "AsyncTaskManager", kept across scene loads.
class AsyncTaskManager final : public Behaviour {
 public:
  static AsyncTaskManager& Ins();
  REFLECT(AsyncTaskManager);
};

template <class T = SingleTask>
class AsyncTaskOf {
 public:
  explicit AsyncTaskOf(Core::Action onFinish = {}) : state_(std::make_shared<State>()) {
    state_->onFinish = std::move(onFinish);
  }

  const std::vector<std::shared_ptr<T>>& Tasks() const { return state_->tasks; }
  bool IsExecute() const { return state_->executing; }
  bool IsFinish() const { return state_->finished; }

  std::shared_ptr<T> Append(std::shared_ptr<T> task) {
    state_->tasks.push_back(task);
    return task;
  }
  std::shared_ptr<T> Append(Core::Action action, Func<bool> doneCondition = {}) {
    return Append(std::make_shared<T>(std::move(action), std::move(doneCondition)));
  }
  /// Starts the run, unless one is under way.
  void Execute() {
    if (state_->executing) return;
    state_->executing = true;
    AsyncTaskManager::Ins().StartRoutine(Run(state_));
  }
  /// Empties the queue; a run under way finishes the task it waits on and then finds no further one.
  void Clear() {
    state_->tasks.clear();
    state_->executing = false;
    state_->finished = false;
  }

 private:
  struct State {
    std::vector<std::shared_ptr<T>> tasks;
    Core::Action onFinish;
    bool executing = false;
    bool finished = false;
  };

  static Routine Run(std::shared_ptr<State> state) {
    while (!state->tasks.empty()) {
      std::shared_ptr<T> current = state->tasks.front();
      current->Execute();
      while (!current->Check()) {
        co_yield nullptr;
        current->Execute();
      }
      if (!state->tasks.empty() && state->tasks.front() == current) state->tasks.erase(state->tasks.begin());
    }
    if (state->onFinish) state->onFinish();
    state->finished = true;
    state->executing = false;
  }

  std::shared_ptr<State> state_;
};

using AsyncTask = AsyncTaskOf<SingleTask>;

}  // namespace Zyn::Async
