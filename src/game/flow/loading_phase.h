#pragma once

// One job of the loading window: Count steps, one a frame, then its completion. LoadingQueue holds the jobs that the
// level loader registers and runs them one after another on a host component; the loading window shows its progress.
// Main thread only.

#include <memory>
#include <vector>

#include "core/delegate.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"

class LoadingPhase {
 public:
  /// 0 to 1.
  float Progress = 0;
  int Count = 0;
  Core::ActionOf<int> Action;
  Core::Action OnDone;

  /// Step i runs Action(i), a frame apart; then Progress is 1, OnDone runs and one more frame passes.
  static Engine::Routine Loading(std::shared_ptr<LoadingPhase> phase);
};

class LoadingQueue {
 public:
  static LoadingQueue& Shared();

  /// Drops every registered job.
  void Clear() { phases_.clear(); }
  void RegisterLoading(int count, Core::ActionOf<int> stepAction, Core::Action onDone = {});
  /// Runs the jobs registered now on `host`, in order; then `onDone`. The routine ends with the host.
  void StartLoading(Engine::Behaviour& host, Core::Action onDone);
  /// (index of the running job + its progress) / number of jobs; 1 when all are done or none was registered.
  float Progress() const;
  const std::vector<std::shared_ptr<LoadingPhase>>& Phases() const { return phases_; }

 private:
  static Engine::Routine Run(std::vector<std::shared_ptr<LoadingPhase>> phases, std::shared_ptr<int> current,
                             Core::Action onDone);
  std::vector<std::shared_ptr<LoadingPhase>> phases_;
  std::shared_ptr<int> current_ = std::make_shared<int>(0);
};
