/*
 * Runs a piece that is worked through step by step and throws out loose rubbish as it advances.
 * OnStay collects time until the current step's Duration is reached; then the next step appears
 * and throws its pieces, the old one is hidden after a delay, and Next moves the index. Past the
 * last step Next calls DeSpawn, which clears Active so that the contact callbacks do nothing until
 * the next Init. Delayed hides and throws compare a captured use count, so a piece or level reused
 * in the meantime is left alone.
 */
#include "gameplay/rubbish/step_rubbish.h"

#include "extensions/schedule_extension.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "gameplay/items/item_breakable.h"
#include "gameplay/player/player.h"
#include "runtime/pool/entity_pool.h"
#include "tween/api/movra_transforms.h"
#include "util/rand_util.h"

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
  // Without a GameManager there is nothing to run the delay on, so the target is hidden at once.
  if (immediately || !game) {
    Target->SetActive(false);
    return;
  }
  // The callback gets copies of the references, not this, so it doesn't depend on the step data
  // still being there.
  const Core::Ref<Engine::SceneObject> target = Target;
  const Core::Ref<StepRubbish> piece(owner);
  const uint32_t use = owner ? owner->UseCount() : 0;
  Schedule::ExecuteDelay(
      game,
      [target, piece, use] {
        // A changed count means the piece went back to its pool, and its next use may be showing
        // this target again. Without an owner the test is skipped.
        if (piece && piece->UseCount() != use) return;
        if (target) target->SetActive(false);
      },
      DeSpawnDelay);
}

void RubbishStepData::Enter() { Zyn::Movrakit::TweenPlayerExtension::Play(Animation.Get(), true); }

void RubbishStepData::Exit() { Zyn::Movrakit::TweenPlayerExtension::Stop(Animation.Get()); }

void RubbishStepData::Spawn(StepRubbish& parent) {
  // Comes before the checks, so the breakable bursts even when the step has nothing to throw.
  if (Breakable) Breakable->Explode();
  ::LandArea* land = ::Level::CurrentLandArea();
  GameManager* game = GameManager::Ins.Get();
  if (RubbishList.empty() || !land || !game) return;
  const Core::Vector3 origin = parent.Position();
  std::vector<Core::Vector3> places = land->GetPositionList(origin, SpawnRange);
  // What the thrown pieces take from their parent, kept by value: the parent may be gone when they start.
  struct Thrown {
    int AreaIndex;
    float Weight, Cost, MoveSpeed, RequireSpeed, LimitedSpeed;
    Core::Ref<Engine::SceneObject> StackRenderTemplate;
  };
  const Thrown from{parent.AreaIndex,          parent.Weight,       parent.Cost,
                    parent.MoveSpeed,          parent.RequireSpeed, parent.LimitedSpeed,
                    parent.StackRenderTemplate};
  // Copied like the values above, since the callbacks run later. It isn't empty after the check
  // above, which the random pick in the callback relies on.
  const std::vector<Core::Ref<Engine::SceneObject>> looks = RubbishList;
  const float height = SpawnCurveHeight;
  const float duration = SpawnDuration;
  // A throw still pending when its level ends throws nothing into the next one.
  const Core::Ref<Engine::SceneObject> levelObject(&land->Owner());
  const uint32_t levelUse = land->Owner().DeactivationCount();
  for (int i = 0; i < SpawnCount; ++i) {
    Core::Vector3 place;
    if (!places.empty()) {
      const size_t k = size_t(Zyn::Util::RandUtil::RandInt(0, int(places.size())));
      place = places[k];
      // Taking the place out of the list keeps a later piece from drawing the same entry.
      places.erase(places.begin() + std::ptrdiff_t(k));
    }
    // Each throw draws its own delay between 0 and SpawnDelay, so the pieces don't all start
    // together.
    Schedule::ExecuteDelay(
        game,
        [from, looks, height, duration, origin, place, levelObject, levelUse] {
          if (!levelObject || levelObject->DeactivationCount() != levelUse) return;
          const GeneralSetting& settings = GeneralSetting::Ins();
          ::Level* level = ::Level::Current();
          ::LandArea* area = ::Level::CurrentLandArea();
          // Pool, level and area are looked up when the throw starts, not when it was planned.
          Zyn::Pool::EntityPool* pool = GameEntity::RubbishPool();
          if (!level || !area || !pool || !settings.RubbishTemplate) return;
          Rubbish* piece = pool->Spawn<Rubbish>(settings.RubbishTemplate, level->Trans);
          if (!piece) return;
          piece->SetPosition(origin);
          const int k = Zyn::Util::RandUtil::RandInt(0, int(looks.size()));
          piece->Init(looks[size_t(k)]);
          // The values follow Init, which takes only the look and sets none of them.
          piece->AreaIndex = from.AreaIndex;
          // An index into this step's own RubbishList; IsStepRubbish below marks the piece as
          // coming from a step.
          piece->TemplateIndex = k;
          piece->IsStepRubbish = true;
          piece->SetEulerAngles(
              Zyn::Util::RandUtil::RandVector3(settings.RubbishSpawnAngleFrom, settings.RubbishSpawnAngleTo));
          piece->Weight = from.Weight;
          piece->Cost = from.Cost;
          piece->MoveSpeed = from.MoveSpeed;
          piece->RequireSpeed = from.RequireSpeed;
          piece->LimitedSpeed = from.LimitedSpeed;
          piece->StackRenderTemplate = from.StackRenderTemplate;
          // Keeps the piece from being picked up in flight; the end of the parabola sets it back
          // to true.
          piece->RecycleImmediately = false;
          piece->EnablePhysics();
          const Core::Vector3 target =
              place + Core::Vector3::up * Zyn::Util::RandUtil::RandFloat(0, settings.RubbishSpawnHeightRandom);
          area->RubbishList.emplace_back(piece);
          // Sample(0) applies the starting scale right away, so the piece doesn't show at full
          // size before the tween's first update.
          Zyn::Movrakit::Movra::Scale(piece->GetTransform(), 0.0f, 1.0f, duration).Sample(0);
          const Core::Ref<Rubbish> thrown(piece);
          const uint32_t use = piece->UseCount();
          Zyn::Movrakit::Movra::Parabola(piece->GetTransform(), origin, target, height, duration)
              .SetOnStop([thrown, use] {
                // The tween may stop after the piece was pooled and reused, and that later use
                // must not become collectable through this throw.
                if (thrown && thrown->UseCount() == use) thrown->RecycleImmediately = true;
              });
        },
        Zyn::Util::RandUtil::RandFloat(0, SpawnDelay));
  }
}

RubbishStepData* StepRubbish::CurrentStep() {
  // Covers an empty StepList as well, so callers have to check for null. The pointer leads into
  // StepList and lasts only while the list is unchanged.
  if (StepIndex < 0 || StepIndex >= int(StepList.size())) return nullptr;
  return &StepList[size_t(StepIndex)];
}

RubbishStepData* StepRubbish::NextStep() {
  const int next = StepIndex + 1;
  if (next < 0 || next >= int(StepList.size())) return nullptr;
  return &StepList[size_t(next)];
}

void StepRubbish::Init() {
  // Passes no look, so no instance is spawned from the pool; what is seen are the targets of the
  // steps.
  Rubbish::Init();
  // The base default is true, but this piece is worked through and not picked up whole.
  RecycleImmediately = false;
  Active = true;
  StepIndex = 0;
  _timer = 0;
  for (RubbishStepData& step : StepList) step.Init();
  // Needs StepIndex already at 0, as it shows that step and hides the others without delay.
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
  // With a Duration of 1 and 0.4 s per call the step ends at the third call, at 1.2; the extra 0.2
  // is dropped because Next sets the timer to 0.
  if (_timer < step->Duration) return;
  // The pieces come from the step being entered, not the one being left, so this path doesn't
  // throw the first step's list.
  if (RubbishStepData* next = NextStep()) {
    next->Show();
    next->Spawn(*this);
  }
  // Hidden after the next step is shown, so both are visible during DeSpawnDelay and there is no
  // gap.
  step->Hide(false, this);
  Next();
}

void StepRubbish::Next() {
  ++StepIndex;
  _timer = 0;
  if (StepIndex >= int(StepList.size())) {
    // Steps back onto the last entry so that DeSpawn can read its delay: with three steps the
    // index goes from 2 to 3 and back to 2. An empty list ends at 0, where CurrentStep gives null
    // and the delay is 0.
    StepIndex = std::max(int(StepList.size()) - 1, 0);
    DeSpawn();
  }
}

void StepRubbish::DeSpawn() {
  // Cleared now and not in the callback, so that contact during the delay can't advance the steps
  // or start a second despawn.
  Active = false;
  const RubbishStepData* step = CurrentStep();
  const Core::Ref<StepRubbish> self(this);
  Schedule::ExecuteDelay(
      this,
      [self] {
        // The piece may be gone before the delay ends. Only the piece itself is returned, as Init
        // spawned no look.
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
// StepIndex and Active are registered, but Init resets both; the step timer is not registered.
void Describe(Core::TypeBuilder<StepRubbish>& type) {
  type.Name("StepRubbish")
      .Module("Game")
      .Base<Rubbish>()
      .Field("StepList", &StepRubbish::StepList)
      .Field("StepIndex", &StepRubbish::StepIndex)
      .Field("Active", &StepRubbish::Active);
}
