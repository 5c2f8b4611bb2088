#pragma once

// The loading window: a progress bar over the loading jobs of a level load. The jobs are those of the game's loading
// queue; the level loader clears them, lets the Ready phase (a new level) or the snapshot (a restored level) register
// its own, then starts the run here. The run goes on the game manager's object, so it survives the window being
// hidden: job after job, one step a frame, the bar at (job index + the job's progress) / jobs; then a full bar, one
// frame, and a wait until MinLoadDuration seconds of real time have passed since the start. While shown, its caption
// names the level being loaded (a replay, a retry and a bonus level each by what they are).

#include <memory>
#include <vector>

#include <string>
#include "core/delegate.h"
#include "engine/routines/routine.h"

#include "engine/ui/image.h"
#include "engine/ui/text_mesh_label.h"
#include "game/flow/loading_phase.h"
#include "ui/framework/ui_window.h"

class UILoading : public UiWindowOf<UILoading> {
 public:
  Core::Ref<Engine::Image> Progress;
  float MinLoadDuration = 0.5f;
  float _startTime = 0;
  /// Optional: the caption, LevelFormat ("{0}" stands for the number) or BonusText.
  Core::Ref<Engine::TextMeshLabel> Caption;
  std::string LevelFormat = "正在前往第{0}关…";
  std::string BonusText = "正在前往奖励关…";

  /// The caption for a load of that level.
  std::string CaptionFor(int levelIndex, bool isBonusLevel) const;

  /// The registered jobs.
  const std::vector<std::shared_ptr<LoadingPhase>>& LoadingPhases() const;

  /// Shows the window with an empty bar.
  void Show(const EventArgs& args) override;
  void SetProgress(float progress);
  void OnFrame() override;
  void Clear();
  void RegisterLoading(int count, Core::ActionOf<int> action, Core::Action onDone = {});
  /// Runs the registered jobs on the game manager (on this window without one), then onDone.
  void StartLoading(Core::Action onDone);

  REFLECT(UILoading);

 private:
  static Engine::Routine LoadingCo(Core::Ref<UILoading> self, std::vector<std::shared_ptr<LoadingPhase>> phases,
                                   Core::Action onDone);
};
