/*
 * Runs the shared queue's jobs as a coroutine and mirrors their progress in a bar and a caption.
 * Clear and RegisterLoading only forward to that queue, so jobs must be registered before
 * StartLoading hands the list to the coroutine. The coroutine touches the window through a checked
 * reference, while OnFrame takes the caption's level from the level manager on its own.
 */
#include "ui/flow/ui_loading.h"

#include "core/type_builder.h"
#include "engine/routines/waits.h"
#include "engine/scene/time.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "ui/hud/ui_level_text.h"

const std::vector<std::shared_ptr<LoadingPhase>>& UILoading::LoadingPhases() const {
  return LoadingQueue::Shared().Phases();
}

void UILoading::Show(const EventArgs& args) {
  UiWindowOf<UILoading>::Show(args);
  SetProgress(0);
  // Sets the caption at once, so the window does not open with the text of the previous load.
  OnFrame();
}

std::string UILoading::CaptionFor(int levelIndex, bool isBonusLevel) const {
  if (isBonusLevel) return BonusText;
  return UILevelText::Apply(LevelFormat, levelIndex);
}

void UILoading::OnFrame() {
  // A snapshot may change the level after the load began.
  const LevelManager* levels = LevelManager::Ins.Get();
  if (Caption && levels) Caption->SetText(CaptionFor(levels->LoadingLevelIndex, levels->LoadingBonusLevel));
}

void UILoading::SetProgress(float progress) {
  if (Progress) Progress->SetFillAmount(progress);
}

void UILoading::Clear() { LoadingQueue::Shared().Clear(); }

void UILoading::RegisterLoading(int count, Core::ActionOf<int> action, Core::Action onDone) {
  LoadingQueue::Shared().RegisterLoading(count, std::move(action), std::move(onDone));
}

void UILoading::StartLoading(Core::Action onDone) {
  Engine::Behaviour* host = GameManager::Ins.Get();
  if (!host) host = this;
  host->StartRoutine(LoadingCo(Core::Ref<UILoading>(this), LoadingPhases(), std::move(onDone)));
}

// The job list is taken by value because the coroutine outlives the call: clearing the queue
// meanwhile neither changes this run nor frees its jobs.
Engine::Routine UILoading::LoadingCo(Core::Ref<UILoading> self, std::vector<std::shared_ptr<LoadingPhase>> phases,
                                     Core::Action onDone) {
  const float started = Engine::Time::RealtimeSinceStartup();
  float minimum = 0.5f;
  if (self) {
    self->_startTime = started;
    minimum = self->MinLoadDuration;
    self->SetProgress(0);
  }
  const float count = float(phases.size());
  for (size_t i = 0; i < phases.size(); ++i) {
    LoadingPhase& phase = *phases[i];
    phase.Progress = 0;
    // The bar follows each step of the job: the job's progress is step / Count of the step just run.
    for (int step = 0; step < phase.Count; ++step) {
      phase.Progress = float(step) / float(phase.Count);
      if (phase.Action) phase.Action(step);
      // With two jobs, step index 3 of a Count of 4 in the first gives 0 / 2 + 0.75 / 2 = 0.375,
      // and the second starts at 0.5. An empty list never gets here, so count is not zero.
      if (self) self->SetProgress(float(i) / count + phase.Progress / count);
      co_yield nullptr;
    }
    phase.Progress = 1;
    if (phase.OnDone) phase.OnDone();
    co_yield nullptr;
  }
  if (self) self->SetProgress(1);
  co_yield nullptr;
  const float passed = Engine::Time::RealtimeSinceStartup() - started;
  // A load that took 0.2 s against a minimum of 0.5 waits for the missing 0.3; a longer one goes
  // straight on.
  if (passed < minimum) co_yield Engine::WaitForSeconds(minimum - passed);
  if (onDone) onDone();
}

void Describe(Core::TypeBuilder<UILoading>& type) {
  type.Name("UILoading")
      .Module("Game")
      .Base<UIWindow>()
      .Field("Progress", &UILoading::Progress)
      .Field("MinLoadDuration", &UILoading::MinLoadDuration)
      .Field("Caption", &UILoading::Caption)
      .Field("LevelFormat", &UILoading::LevelFormat)
      .Field("BonusText", &UILoading::BonusText);
}
