/*
 * Fills the function slots of LevelHooks and GuideHooks with code that knows the concrete player,
 * item and rubbish classes, so callers can work through the hooks alone. Install sets the level
 * slots and then the guide slots through InstallGuideHooks. Control later comes back through those
 * slots: spawning draws on the entity pools and the general settings, while the guide slots look
 * up the current player or level on every call. Nothing found is cached here, so a change of level
 * or player needs no new installation.
 */
#include "gameplay/level_wiring.h"

#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "game/flow/level_manager.h"
#include "game/guide/guide_condition.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/level/level_area_data.h"
#include "game/level/level_hooks.h"
#include "game/level/upgrade_area.h"
#include "gameplay/items/item_base.h"
#include "gameplay/items/item_buff.h"
#include "gameplay/items/item_finish_game.h"
#include "gameplay/items/item_money.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/stack_list.h"
#include "gameplay/rubbish/rubbish_setting.h"
#include "gameplay/rubbish/step_rubbish.h"
#include "runtime/pool/entity_pool.h"

namespace LevelWiring {

Level* CurrentLevel() {
  LevelManager* manager = LevelManager::Ins.Get();
  return manager ? manager->Level.Get() : nullptr;
}

LandArea* CurrentLandArea() {
  Level* level = CurrentLevel();
  return level ? level->LandArea.Get() : nullptr;
}

namespace {

// The area holds its setting under a more general type, so the cast gives null for an empty
// reference as well as for a setting of another class. The callers turn that null into a count of
// 0 or no piece.
const RubbishSetting* SettingOf(const LevelAreaData& area) {
  return dynamic_cast<RubbishSetting*>(area.RubbishSetting.Get());
}

// Works in two passes: every player is spawned and numbered first, and only then is Init called on
// each. Any part set up during Init can therefore already read Index and IsPlayer, and
// Player::Main already answers. With count 3 the indexes are 0, 1 and 2, and only index 0 is the
// user's.
void SpawnPlayers(Level& level, int count) {
  Zyn::Pool::EntityPool* pool = GameEntity::GamePool();
  Core::Ref<Engine::SceneObject> source = GeneralSetting::Ins().PlayerTemplate;
  if (!pool || !source) return;
  std::vector<Player*> players;
  for (int i = 0; i < count; ++i) {
    Player* player = pool->Spawn<Player>(source, level.Trans);
    // A failed spawn leaves a gap in the indexes instead of shifting the later ones. If index 0
    // fails, no spawned player is marked as the user's and the manager's Player stays as it was.
    if (!player) continue;
    player->State->Index = i;
    player->State->IsPlayer = i == 0;
    if (i == 0 && GameManager::Ins) GameManager::Ins->Player = player;
    players.push_back(player);
  }
  for (Player* player : players) player->Init();
}

// Hands the items out as GameEntity pointers, which InitItem casts back. The vector is only a list
// of pointers and owns none of the items.
std::vector<GameEntity*> CollectItems(Level& level) {
  std::vector<GameEntity*> items;
  for (ItemBase* item : level.Owner().GetComponentsInChildren<ItemBase>()) items.push_back(item);
  return items;
}

void InitItem(GameEntity& item) {
  // An entity that is not an ItemBase is passed over silently.
  if (auto* typed = dynamic_cast<ItemBase*>(&item)) typed->Init();
}

void InitStepRubbish(Level& level, float cost) {
  for (StepRubbish* piece : level.Owner().GetComponentsInChildren<StepRubbish>()) {
    // Cost is written before Init, so the set-up already runs with the cost given for this level.
    piece->Cost = cost;
    piece->Init();
  }
}

// Step pieces are spawned straight from their own template in the setting's list. Other pieces
// share one general template and receive their look through Init. The setting is required in both
// cases, since it also supplies the stack template.
GameEntity* CreateRubbish(const LevelAreaData& area, const RubbishSpawn& spawn, Engine::Transform* parent) {
  Zyn::Pool::EntityPool* pool = GameEntity::RubbishPool();
  const RubbishSetting* setting = SettingOf(area);
  if (!pool || !setting) return nullptr;
  Core::Ref<Engine::SceneObject> source;
  Core::Ref<Engine::SceneObject> look;
  if (spawn.IsStepRubbish) {
    // The lower bound is tested before the cast to size_t, where a negative index would become a
    // huge one. With three step templates, index 3 or -1 leaves source null and no piece is made.
    if (spawn.TemplateIndex >= 0 && spawn.TemplateIndex < int(setting->StepRubbishList.size()))
      source = setting->StepRubbishList[size_t(spawn.TemplateIndex)];
  } else {
    source = GeneralSetting::Ins().RubbishTemplate;
    // A bad index is not fatal here: the piece is still spawned from the general template, and
    // Init receives a null look.
    if (spawn.TemplateIndex >= 0 && spawn.TemplateIndex < int(setting->RubbishList.size()))
      look = setting->RubbishList[size_t(spawn.TemplateIndex)];
  }
  if (!source) return nullptr;
  Rubbish* piece = pool->Spawn<Rubbish>(source, parent);
  if (!piece) return nullptr;
  piece->SetPosition(spawn.Position);
  // A step piece keeps the rotation it was spawned with; the spawn record's angles apply to the
  // other kind only.
  if (!spawn.IsStepRubbish) piece->SetEulerAngles(spawn.EulerAngles);
  piece->AreaIndex = spawn.AreaIndex;
  piece->TemplateIndex = spawn.TemplateIndex;
  piece->IsStepRubbish = spawn.IsStepRubbish;
  piece->Weight = spawn.Weight;
  piece->Cost = spawn.Cost;
  piece->MoveSpeed = spawn.MoveSpeed;
  piece->RequireSpeed = spawn.RequireSpeed;
  piece->LimitedSpeed = spawn.LimitedSpeed;
  piece->StackRenderTemplate = setting->StackRubbish;
  // Init comes last, after position, indexes, weight, cost and speeds are filled in, so it sees
  // this spawn's values and not those of an earlier use of a pooled piece.
  if (spawn.IsStepRubbish) {
    piece->Init();
  } else {
    piece->Init(look);
  }
  return piece;
}

}  // namespace

// Each slot is plainly assigned, so a second call replaces the functions with the same ones and
// adds nothing twice.
void Install() {
  LevelHooks& hooks = LevelHooks::Current();
  hooks.SpawnPlayers = SpawnPlayers;
  hooks.CollectItems = CollectItems;
  hooks.InitItem = InitItem;
  hooks.InitStepRubbish = InitStepRubbish;
  hooks.RubbishLookCount = [](const LevelAreaData& area) {
    const RubbishSetting* setting = SettingOf(area);
    return setting ? int(setting->RubbishList.size()) : 0;
  };
  hooks.StepRubbishLookCount = [](const LevelAreaData& area) {
    const RubbishSetting* setting = SettingOf(area);
    return setting ? int(setting->StepRubbishList.size()) : 0;
  };
  hooks.CreateRubbish = CreateRubbish;
  hooks.BuffItemPlaced = [](Engine::SceneObject& object) {
    // Objects without an ItemRvBuff component are left unchanged.
    if (auto* item = object.GetComponent<ItemRvBuff>()) item->ItemSource = 2;
  };
  InstallGuideHooks();
}

void InstallGuideHooks() {
  GuideHooks& guides = GuideHooks::Current();
  // The empty optional keeps "no stack to read" apart from a real count of 0, so a condition
  // waiting for an empty stack can tell the two apart.
  guides.StackCount = []() -> std::optional<int> {
    Player* player = Player::Main();
    if (!player || !player->Render || !player->Render->StackList) return std::nullopt;
    return player->Render->StackList->Count();
  };
  guides.PlayerCanMove = [] {
    Player* player = Player::Main();
    return player && player->State->EnableRun && player->State->EnableInput;
  };
  guides.PlayerIsFull = [] {
    Player* player = Player::Main();
    return player && player->IsFull();
  };
  guides.PlayerHasTruck = []() -> std::optional<bool> {
    Player* player = Player::Main();
    if (!player) return std::nullopt;
    return player->State->EnableTransporter;
  };
  // Walks from level to upgrade area to gate object to gate component; a gap at any step reads as
  // not touched.
  guides.FinishGateTouched = [] {
    Level* level = CurrentLevel();
    UpgradeArea* area = level ? level->UpgradeArea.Get() : nullptr;
    const ItemFinishGame* gate =
        area && area->ItemFinishGame ? area->ItemFinishGame->GetComponent<ItemFinishGame>() : nullptr;
    return gate && gate->TargetTouched();
  };
  guides.MoneyPileCoin = []() -> std::optional<int> {
    Level* level = CurrentLevel();
    UpgradeArea* area = level ? level->UpgradeArea.Get() : nullptr;
    // A hidden pile counts as no pile: the result is empty, not 0 and not the coins it still
    // holds.
    if (!area || !area->ItemMoney || !area->ItemMoney->ActiveInHierarchy()) return std::nullopt;
    const ItemMoney* pile = area->ItemMoney->GetComponent<ItemMoney>();
    if (!pile) return std::nullopt;
    return pile->Coin;
  };
}

}  // namespace LevelWiring
