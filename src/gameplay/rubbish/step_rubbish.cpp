#include "gameplay/rubbish/step_rubbish.h"

#include "extensions/schedule_extension.h"
#include "game/flow/game_manager.h"
#include "gameplay/items/item_breakable.h"
#include "gameplay/player/player.h"
#include "runtime/pool/entity_pool.h"

namespace Schedule = Zyn::Extension::ScheduleExtension;

void RubbishStepData::Init() {
  if (Breakable) Breakable->Init();
}

void RubbishStepData::Show() {
  if (Target) Target->SetActive(true);
}

void RubbishStepData::Hide(bool immediately, StepRubbish* owner) {
  if (!Target) return;
  GameManager* game = GameManager::Ins.Get();
  if (immediately || !game) {
    Target->SetActive(false);
    return;
  }
  const Core::Ref<Engine::SceneObject> target = Target;
  const Core::Ref<StepRubbish> piece(owner);
  const uint32_t use = owner ? owner->UseCount() : 0;
  Schedule::ExecuteDelay(
      game,
      [target, piece, use] {
        if (piece && piece->UseCount() != use) return;
        if (target) target->SetActive(false);
      },
      DeSpawnDelay);
}

void RubbishStepData::Enter() { Zyn::Movrakit::TweenPlayerExtension::Play(Animation.Get(), true); }

void RubbishStepData::Exit() { Zyn::Movrakit::TweenPlayerExtension::Stop(Animation.Get()); }

void RubbishStepData::Spawn(StepRubbish& parent) {
  (void)parent;
  if (Breakable) Breakable->Explode();
}

RubbishStepData* StepRubbish::CurrentStep() {
  if (StepIndex < 0 || StepIndex >= int(StepList.size())) return nullptr;
  return &StepList[size_t(StepIndex)];
}

RubbishStepData* StepRubbish::NextStep() {
  const int next = StepIndex + 1;
  if (next < 0 || next >= int(StepList.size())) return nullptr;
  return &StepList[size_t(next)];
}

void StepRubbish::Init() {
  Rubbish::Init();
  RecycleImmediately = false;
  Active = true;
  StepIndex = 0;
  _timer = 0;
  for (RubbishStepData& step : StepList) step.Init();
  Refresh();
}

void StepRubbish::Refresh() {
  for (size_t i = 0; i < StepList.size(); ++i) {
    if (int(i) == StepIndex) {
      StepList[i].Show();
    } else {
      StepList[i].Hide(true);
    }
  }
}

void StepRubbish::OnEnter() {
  if (!Active) return;
  Rubbish::OnEnter();
  if (RubbishStepData* step = CurrentStep()) step->Enter();
}

void StepRubbish::OnExit() {
  if (!Active) return;
  Rubbish::OnExit();
  if (RubbishStepData* step = CurrentStep()) step->Exit();
}

void StepRubbish::OnStay() {
  if (!Active) return;
  Rubbish::OnStay();
  RubbishStepData* step = CurrentStep();
  if (!step) return;
  _timer += DeltaTime();
  if (_timer < step->Duration) return;
  if (RubbishStepData* next = NextStep()) {
    next->Show();
    next->Spawn(*this);
  }
  step->Hide(false, this);
  Next();
}

void StepRubbish::Next() {
  ++StepIndex;
  _timer = 0;
  if (StepIndex >= int(StepList.size())) {
    StepIndex = std::max(int(StepList.size()) - 1, 0);
    DeSpawn();
  }
}

void StepRubbish::DeSpawn() {
  Active = false;
  const RubbishStepData* step = CurrentStep();
  const Core::Ref<StepRubbish> self(this);
  Schedule::ExecuteDelay(
      this,
      [self] {
        if (!self) return;
        if (Zyn::Pool::EntityPool* pool = RubbishPool()) pool->DeSpawn(&self->Owner());
      },
      step ? step->DeSpawnDelay : 0);
}

void Describe(Core::TypeBuilder<RubbishStepData>& type) {
  type.Name("RubbishStepData")
      .Module("Game")
      .Field("Target", &RubbishStepData::Target)
      .Field("Animation", &RubbishStepData::Animation)
      .Field("Breakable", &RubbishStepData::Breakable)
      .Field("Duration", &RubbishStepData::Duration)
      .Field("DeSpawnDelay", &RubbishStepData::DeSpawnDelay)
      .Field("SpawnCount", &RubbishStepData::SpawnCount)
      .Field("SpawnRange", &RubbishStepData::SpawnRange)
      .Field("SpawnCurveHeight", &RubbishStepData::SpawnCurveHeight)
      .Field("SpawnDelay", &RubbishStepData::SpawnDelay)
      .Field("SpawnDuration", &RubbishStepData::SpawnDuration)
      .Field("RubbishList", &RubbishStepData::RubbishList);
}
void Describe(Core::TypeBuilder<StepRubbish>& type) {
  type.Name("StepRubbish")
      .Module("Game")
      .Base<Rubbish>()
      .Field("StepList", &StepRubbish::StepList)
      .Field("StepIndex", &StepRubbish::StepIndex)
      .Field("Active", &StepRubbish::Active);
}
