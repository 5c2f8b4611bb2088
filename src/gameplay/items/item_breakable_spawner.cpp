/*
 * Turns accumulated contact time into two one-way steps and then throws out pooled items.
 * OnTargetStay adds to _timer, and each threshold sets its flag, explodes its breakable and calls
 * Refresh, which derives what is visible from the flags. The second threshold also hands land
 * points to SpawnItems, which schedules one delayed spawn per item. Each spawned item flies on an
 * arc and is initialised when the arc stops. Init takes the box back to the first step.
 */
#include "gameplay/items/item_breakable_spawner.h"

#include "extensions/schedule_extension.h"
#include "game/flow/game_settings.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "gameplay/items/item_breakable.h"
#include "gameplay/player/player.h"
#include "gameplay/sound.h"
#include "runtime/pool/entity_pool.h"
#include "tween/api/movra_transforms.h"
#include "util/rand_util.h"

namespace Movra = Zyn::Movrakit::Movra;
namespace RandUtil = Zyn::Util::RandUtil;
namespace TweenPlayer = Zyn::Movrakit::TweenPlayerExtension;

void ItemBreakableSpawner::Init() {
  ItemBaseOf<Player>::Init();
  TweenPlayer::Stop(Step1Animation.Get());
  _step2 = _step3 = false;
  _timer = 0;
  TweenPlayer::Stop(Step2Animation.Get());
  // The breakables need their own reset, since Explode does nothing on one that is already broken.
  if (Step2Breakable) Step2Breakable->Init();
  if (Step3Breakable) Step3Breakable->Init();
  // Comes after the flags are cleared, because Refresh reads them.
  Refresh();
}

void ItemBreakableSpawner::Refresh() {
  if (Step1) Step1->SetActive(IsStep1());
  if (Step3) Step3->SetActive(_step3);
}

void ItemBreakableSpawner::OnTargetEnter(Player* player) {
  (void)player;
  // Only a step object that is switched on gets its animation started, so Step1 stays still once
  // it has been hidden.
  if (Step1 && Step1->ActiveSelf()) TweenPlayer::Play(Step1Animation.Get(), true);
  if (Step2 && Step2->ActiveSelf()) TweenPlayer::Play(Step2Animation.Get(), true);
}

void ItemBreakableSpawner::OnTargetExit(Player* player) {
  (void)player;
  if (Step1 && Step1->ActiveSelf()) TweenPlayer::Stop(Step1Animation.Get());
  if (Step2 && Step2->ActiveSelf()) TweenPlayer::Stop(Step2Animation.Get());
}

void ItemBreakableSpawner::OnTargetStay(Player* player) {
  (void)player;
  _timer += DeltaTime();
  // The flag makes the step happen once, although the timer stays above the threshold on later
  // calls.
  if (_timer >= Step2Duration && !_step2) {
    Sound::PlayOneShot(Sound::Group::SE, AudioSetting::Ins().BreakSoundFx);
    _step2 = true;
    if (Step2Breakable) Step2Breakable->Explode();
    Refresh();
  }
  // The timer is not restarted at the crack, so the durations add up: with 1 and 1 the box cracks
  // at 1 s and opens at 2 s. One long frame can pass both thresholds in the same call.
  if (_timer >= Step2Duration + Step3Duration && !_step3) {
    Sound::PlayOneShot(Sound::Group::SE, AudioSetting::Ins().DiamondFx);
    _step3 = true;
    if (Step3Breakable) Step3Breakable->Explode();
    const ::LandArea* land = ::Level::CurrentLandArea();
    // Without a land area the list is empty, and SpawnItems still spawns its items.
    SpawnItems(land ? land->GetPositionList(Position(), SpawnRange) : std::vector<Core::Vector3>{});
    Refresh();
  }
}

void ItemBreakableSpawner::SpawnItems(std::vector<Core::Vector3> places) {
  if (!ItemTemplate) return;
  // The upper bound of RandInt is exclusive, hence the + 1: a SpawnCount of (2, 4) calls
  // RandInt(2, 5) and gives 2, 3 or 4.
  const int n = RandUtil::RandInt(SpawnCount.x, SpawnCount.y + 1);
  const Core::Ref<ItemBreakableSpawner> self(this);
  for (int i = 0; i < n; ++i) {
    Core::Vector3 place;
    if (!places.empty()) {
      const size_t k = size_t(RandUtil::RandInt(0, int(places.size())));
      place = places[k];
      // A drawn point leaves the list, so no entry serves two items. The list is a by-value
      // parameter, so the caller's copy is unaffected.
      places.erase(places.begin() + std::ptrdiff_t(k));
    }
    Zyn::Extension::ScheduleExtension::ExecuteDelay(
        this,
        [self, place] {
          Zyn::Pool::EntityPool* pool = GamePool();
          // Up to SpawnDelay seconds have passed by now, so both the box and the pool are checked
          // again.
          if (!self || !pool) return;
          ::Level* level = ::Level::Current();
          Engine::SceneObject& object = pool->Spawn(self->ItemTemplate, level ? level->Trans : nullptr);
          object.GetTransform().SetPosition(self->Position());
          ItemBase* item = object.GetComponent<ItemBase>();
          // The item is held inactive during the flight; its Init waits for the end of the arc.
          if (item) item->Active = false;
          // Growth and arc share SpawnDuration, so the item reaches full size as it lands.
          Movra::Scale(object.GetTransform(), 0.0f, 1.0f, self->SpawnDuration).Sample(0);
          const Core::Ref<ItemBase> spawned(item);
          const uint32_t use = object.DeactivationCount();
          Movra::Parabola(object.GetTransform(), self->Position(), place, self->SpawnCurveHeight, self->SpawnDuration)
              .SetOnStop([spawned, use] {
                // The object is pooled and may have been put away and reused before the arc stops.
                // A count captured as 3 that now reads 4 means another use, which must not be
                // initialised from here.
                if (spawned && spawned->Owner().DeactivationCount() == use) spawned->Init();
              });
        },
        RandUtil::RandFloat(0, SpawnDelay));
  }
}

void Describe(Core::TypeBuilder<ItemBreakableSpawner>& type) {
  type.Name("ItemBreakableSpawner")
      .Module("Game")
      .Base<ItemBase>()
      .Field("Step1", &ItemBreakableSpawner::Step1)
      .Field("Step1Animation", &ItemBreakableSpawner::Step1Animation)
      .Field("Step2", &ItemBreakableSpawner::Step2)
      .Field("Step2Animation", &ItemBreakableSpawner::Step2Animation)
      .Field("Step2Breakable", &ItemBreakableSpawner::Step2Breakable)
      .Field("Step3", &ItemBreakableSpawner::Step3)
      .Field("Step3Breakable", &ItemBreakableSpawner::Step3Breakable)
      .Field("Step2Duration", &ItemBreakableSpawner::Step2Duration)
      .Field("Step3Duration", &ItemBreakableSpawner::Step3Duration)
      .Field("ItemTemplate", &ItemBreakableSpawner::ItemTemplate)
      .Field("SpawnCount", &ItemBreakableSpawner::SpawnCount)
      .Field("SpawnRange", &ItemBreakableSpawner::SpawnRange)
      .Field("SpawnCurveHeight", &ItemBreakableSpawner::SpawnCurveHeight)
      .Field("SpawnDelay", &ItemBreakableSpawner::SpawnDelay)
      .Field("SpawnDuration", &ItemBreakableSpawner::SpawnDuration);
}
