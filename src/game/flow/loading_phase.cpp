/*
 * Runs registered loading jobs one after another, each spread over frames, and reports their
 * combined progress.
 */
#include "game/flow/loading_phase.h"

#include "engine/routines/waits.h"

Engine::Routine LoadingPhase::Loading(std::shared_ptr<LoadingPhase> phase) {
  phase->Progress = 0;
  for (int i = 0; i < phase->Count; ++i) {
    // Counts finished steps: a Count of 4 shows 0, 0.25, 0.5 and 0.75. A Count of 0 skips the loop
    // and its division.
    phase->Progress = float(i) / float(phase->Count);
    if (phase->Action) phase->Action(i);
    co_yield nullptr;
  }
  phase->Progress = 1;
  if (phase->OnDone) phase->OnDone();
  co_yield nullptr;
}

LoadingQueue& LoadingQueue::Shared() {
  static LoadingQueue queue;
  return queue;
}

void LoadingQueue::RegisterLoading(int count, Core::ActionOf<int> stepAction, Core::Action onDone) {
  auto phase = std::make_shared<LoadingPhase>();
  phase->Count = count;
  phase->Action = std::move(stepAction);
  phase->OnDone = std::move(onDone);
  phases_.push_back(std::move(phase));
}

void LoadingQueue::StartLoading(Engine::Behaviour& host, Core::Action onDone) {
  // Each run gets its own counter and a copy of the job list; the jobs themselves are shared, so
  // Progress sees them advance.
  current_ = std::make_shared<int>(0);
  host.StartRoutine(Run(phases_, current_, std::move(onDone)));
}

Engine::Routine LoadingQueue::Run(std::vector<std::shared_ptr<LoadingPhase>> phases, std::shared_ptr<int> current,
                                  Core::Action onDone) {
  for (size_t i = 0; i < phases.size(); ++i) {
    *current = int(i);
    co_yield LoadingPhase::Loading(phases[i]);
  }
  *current = int(phases.size());
  if (onDone) onDone();
}

float LoadingQueue::Progress() const {
  if (phases_.empty() || *current_ >= int(phases_.size())) return 1;
  // With four jobs, the second half done gives (1 + 0.5) / 4 = 0.375.
  return (float(*current_) + phases_[size_t(*current_)]->Progress) / float(phases_.size());
}
