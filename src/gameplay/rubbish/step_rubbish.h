#pragma once

// A large piece that cannot be picked up. It goes through its stages while the brush keeps touching it: the current
// stage's animation plays during contact, and after the stage's Duration of contact (kept between contacts) the next
// stage shows, breaks its breakable and throws out its pieces, and the old stage's visual hides after its delay.
// After the last stage the piece stops reacting and leaves after that stage's DeSpawnDelay.

#include <vector>

#include "gameplay/rubbish/rubbish.h"
#include "tween/engine/movra_player.h"

class ItemBreakable;
class StepRubbish;

/// One stage.
struct RubbishStepData {
  Core::Ref<Engine::SceneObject> Target;
  Core::Ref<Zyn::Movrakit::MovraPlayer> Animation;
  Core::Ref<ItemBreakable> Breakable;
  /// Seconds of contact that finish the stage.
  float Duration = 1;
  /// Seconds before the visual hides (after the last stage: before the piece leaves).
  float DeSpawnDelay = 0;
  int SpawnCount = 0;
  float SpawnRange = 0;
  float SpawnCurveHeight = 0;
  float SpawnDelay = 0;
  float SpawnDuration = 0;
  std::vector<Core::Ref<Engine::SceneObject>> RubbishList;

  void Init();
  void Show();
  /// At once, or after DeSpawnDelay seconds of game time unless `owner` went back to its pool meanwhile.
  void Hide(bool immediately, StepRubbish* owner = nullptr);
  void Enter();
  void Exit();
  /// Breaks the breakable and throws out the stage's pieces around `parent`.
  void Spawn(StepRubbish& parent);

  REFLECT(RubbishStepData);
};

class StepRubbish : public Rubbish {
 public:
  std::vector<RubbishStepData> StepList;
  int StepIndex = 0;
  /// Contact time in the current stage.
  float _timer = 0;
  /// Still reacts.
  bool Active = false;

  RubbishStepData* CurrentStep();
  RubbishStepData* NextStep();

  using Rubbish::Init;
  void Init() override;
  void Refresh();
  void OnEnter() override;
  void OnStay() override;
  void OnExit() override;
  void Next();
  void DeSpawn() override;

  REFLECT(StepRubbish);
};
