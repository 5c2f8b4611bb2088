/*
 * Decides frame by frame whether a super item may appear, and places it at the player. Update
 * checks the level's switch, the active item and the kind's CheckCondition, then lets Timer grow
 * up to Duration; Spawn removes the old item, counts the attempt and takes the next template from
 * the pool. The kinds differ mainly in CheckCondition, and TimeItemSpawner also in how it picks a
 * template. Init has to come first: Update does nothing without a Player, and the CheckCondition
 * overrides use it untested.
 */
#include "gameplay/items/item_spawner.h"

#include "extensions/schedule_extension.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "game/level/level.h"
#include "game/level/upgrade_area.h"
#include "gameplay/ab_flag.h"
#include "gameplay/items/item_buff.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_buff.h"
#include "gameplay/player/player_item.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/stack_list.h"
#include "gameplay/sound.h"
#include "runtime/pool/entity_pool.h"
#include "ui/framework/ui_controller.h"

namespace {

// An InvalidOperationError yields an empty group, which Duration treats like any name other than A
// and B: it takes the C lengths.
std::string SuperItemGroup() {
  try {
    return ABTestSetting::Ins().SuperItemGroup();
  } catch (const Core::InvalidOperationError&) {
    return {};
  }
}

}  // namespace

float ItemSpawner::Duration() const {
  const std::string group = SuperItemGroup();
  // SpawnCounter counts attempts, so the first length applies until one attempt has been made,
  // even if that attempt placed nothing.
  const bool first = SpawnCounter < 1;
  if (group == "A") return first ? FirstDurationA : CheckDurationA;
  if (group == "B") return first ? FirstDurationB : CheckDurationB;
  return first ? FirstDurationC : CheckDurationC;
}

void ItemSpawner::Init(::Player& player) {
  Player = &player;
  Instance = nullptr;
  TemplateIndex = 0;
  SpawnCounter = 0;
}

const Core::Type* ItemSpawner::BuffTypeOf(const Core::Ref<Engine::SceneObject>& itemTemplate) {
  if (!itemTemplate) return nullptr;
  ItemRvBuff* item = itemTemplate->GetComponent<ItemRvBuff>();
  return item ? item->Type.Type() : nullptr;
}

void ItemSpawner::Update() {
  if (!Player) return;
  if (::Level* level = ::Level::Current(); level && level->DisableSuperItem) return;
  // A failed condition only pauses Timer, so separate spells add up: with a Duration of 10, spells
  // of 6 and 4 seconds are enough, unless the kind clears Timer itself.
  if ((Instance && Instance->Active) || !CheckCondition()) return;
  Timer += Player->DeltaTime();
  // Timer has already grown at this point, so time spent waiting for the player's interval still
  // counts towards Duration.
  if (ABFlag(&ABTestSetting::NewSuperItem) && !Player->Item->CheckInterval()) return;
  if (Timer < Duration()) return;
  Timer = 0;
  // The time kind chooses again right before spawning, because the player's buffs may have changed
  // since the index was last set.
  if (IsTimeSpawner()) LoopTemplateIndex();
  Spawn();
}

void ItemSpawner::Spawn() {
  Zyn::Pool::EntityPool* pool = GameEntity::GamePool();
  // Done before the limit check, so a used item goes back to the pool even when no further attempt
  // is allowed.
  if (Instance && pool) pool->DeSpawn(&Instance->Owner());
  Instance = nullptr;
  if (SpawnCounter >= SpawnLimit || ItemTemplate.empty() || !Player) return;
  const Core::Ref<Engine::SceneObject> source = ItemTemplate[size_t(TemplateIndex) % ItemTemplate.size()];
  // Counted before the outcome is known: a disabled buff or a missing pool uses up an attempt too.
  // With SpawnLimit 1, one disabled template ends the attempts until Init.
  ++SpawnCounter;
  if (PlayerBuff::IsDisabled(BuffTypeOf(source))) {
    Player->Item->ClearIntervalTimer();
    LoopTemplateIndex();
    return;
  }
  if (!pool || !source) return;
  ::Level* level = ::Level::Current();
  ItemRvBuff* item = pool->Spawn<ItemRvBuff>(source, level ? level->Trans : nullptr, Player->Position());
  if (!item) return;
  Instance = item;
  item->Init();
  item->ItemSource = 2;
  for (const auto& object : item->ActiveList) {
    if (object) object->SetActive(true);
  }
  item->SetPosition(Player->Position());
  item->isFirstEnter = false;
  Player->Item->ClearIntervalTimer();
  LoopTemplateIndex();
  if (LineType() >= 0) item->LineType = LineType();
  // The time kind's search starts at the current index and can find the same template again, hence
  // this extra step. With three templates, none held or disabled, index 0 stays 0 in the search
  // and becomes 1 here. With NewSuperItem off, this line alone moves the index, so the other kinds
  // stay at template 0.
  if (IsTimeSpawner()) TemplateIndex = (TemplateIndex + 1) % int(ItemTemplate.size());
  if (ABFlag(&ABTestSetting::NewSuperItem)) {
    const Core::Ref<ItemRvBuff> offered(item);
    if (GameManager* game = GameManager::Ins.Get()) {
      Zyn::Extension::ScheduleExtension::ExecuteDelay(
          game,
          [offered] {
            // Item, manager and phase are tested when the delayed call arrives, since the game may
            // have left Gaming during ShowUIDelay.
            if (offered && GameManager::Ins && GameManager::Ins->GamePhase == GamePhaseType::Gaming)
              offered->ShowWindow();
          },
          Player->Item->ShowUIDelay);
    }
  }
  Sound::PlayOneShot(Sound::Group::SE, AudioSetting::Ins().SuperItemFx, 1);
}

void ItemSpawner::LoopTemplateIndex() {
  if (!ABFlag(&ABTestSetting::NewSuperItem) || ItemTemplate.empty()) return;
  TemplateIndex = (TemplateIndex + 1) % int(ItemTemplate.size());
}

void RequireSpeedItemSpawner::Init(::Player& player) {
  ItemSpawner::Init(player);
  _exitTimer = 0;
}

// Has side effects: a short burst of sufficient speed only pauses Timer, and Timer is cleared once
// _exitTimer has reached 0.5. Falling below the speed starts that count again from 0.
bool RequireSpeedItemSpawner::CheckCondition() {
  if (Player->State->AchieveRequireSpeed) {
    _exitTimer += Player->DeltaTime();
    if (_exitTimer >= 0.5f) Timer = 0;
    return false;
  }
  _exitTimer = 0;
  return true;
}

bool CapacityItemSpawner::CheckCondition() { return Player->IsFull(); }

bool TimeItemSpawner::CheckCondition() {
  // Holds only when no other spawner's condition does. Skipping itself is essential, as the call
  // would otherwise recurse without end.
  for (const auto& other : Player->Item->ItemSpawnerList) {
    if (other && other.get() != this && other->CheckCondition()) return false;
  }
  return true;
}

// Searches from the current index, that index included, for a buff the player lacks and that is
// not disabled. With four templates, index 2 and buffs 2 and 3 held, it tries 2, 3, 0 and settles
// on 0. If nothing fits, it falls back to 0.
void TimeItemSpawner::LoopTemplateIndex() {
  if (!ABFlag(&ABTestSetting::NewSuperItem) || ItemTemplate.empty()) return;
  const int count = int(ItemTemplate.size());
  for (int step = 0; step < count; ++step) {
    const int index = (TemplateIndex + step) % count;
    const Core::Type* buff = BuffTypeOf(ItemTemplate[size_t(index)]);
    if (Player->Buff->HasBuff(buff) || PlayerBuff::IsDisabled(buff)) continue;
    TemplateIndex = index;
    return;
  }
  TemplateIndex = 0;
}

bool DistanceItemSpawner::CheckCondition() {
  const ::Level* level = ::Level::Current();
  const ::UpgradeArea* area = level ? level->UpgradeArea.Get() : nullptr;
  return area && Core::Vector3::Distance(Player->Position(), area->Position()) >= Distance;
}

// The position test has a margin of 2: with UpgradeAreaPosZ at 10, a z of 12 still qualifies.
bool IncomeItemSpawner::CheckCondition() {
  const ::StackList* stack = Player->Render->StackList.Get();
  return !Player->Buff->HasBuff(Core::Type::Find("BuffMoreIncome")) && stack && stack->Count() > 0 &&
         Player->Position().z <= GeneralSetting::Ins().UpgradeAreaPosZ + 2;
}

// SpawnCounter, Instance and TemplateIndex are not registered; Init sets them for each player.
void Describe(Core::TypeBuilder<ItemSpawner>& type) {
  type.Name("ItemSpawner")
      .Module("Game")
      .Field("FirstDurationA", &ItemSpawner::FirstDurationA)
      .Field("CheckDurationA", &ItemSpawner::CheckDurationA)
      .Field("FirstDurationB", &ItemSpawner::FirstDurationB)
      .Field("CheckDurationB", &ItemSpawner::CheckDurationB)
      .Field("FirstDurationC", &ItemSpawner::FirstDurationC)
      .Field("CheckDurationC", &ItemSpawner::CheckDurationC)
      .Field("SpawnLimit", &ItemSpawner::SpawnLimit)
      .Field("ItemTemplate", &ItemSpawner::ItemTemplate)
      .Field("Timer", &ItemSpawner::Timer);
}
void Describe(Core::TypeBuilder<RequireSpeedItemSpawner>& type) {
  type.Name("RequireSpeedItemSpawner").Module("Game").Base<ItemSpawner>();
}
void Describe(Core::TypeBuilder<CapacityItemSpawner>& type) {
  type.Name("CapacityItemSpawner").Module("Game").Base<ItemSpawner>();
}
void Describe(Core::TypeBuilder<TimeItemSpawner>& type) {
  type.Name("TimeItemSpawner").Module("Game").Base<ItemSpawner>();
}
void Describe(Core::TypeBuilder<DistanceItemSpawner>& type) {
  type.Name("DistanceItemSpawner").Module("Game").Base<ItemSpawner>().Field("Distance", &DistanceItemSpawner::Distance);
}
void Describe(Core::TypeBuilder<IncomeItemSpawner>& type) {
  type.Name("IncomeItemSpawner").Module("Game").Base<ItemSpawner>();
}
