/*
 * Answers the yes-or-no questions that decide when tutorial steps show and complete. Guide calls
 * Check from its refreshes and its frame update, so the checks are polled and read live state from
 * the managers, the player, the running level and the current window. Apart from the capacity kept
 * by GuideCanRecycle they hold no state of their own. The Describe functions at the end give
 * content the class names and the fields it can set.
 */
#include "game/guide/guide_condition.h"

#include "core/type_builder.h"
#include "engine/assets/value_reader.h"
#include "engine/system/preferences.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/guide/guide.h"
#include "game/level/level.h"
#include "game/save/save_manager.h"
#include "gameplay/items/item_finish_game.h"
#include "gameplay/items/item_money.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/stack_list.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/ui_game.h"

namespace {

// Null both when there is no level manager and when it has no level, so callers need one test.
const ::Level* RunningLevel() {
  const LevelManager* levels = LevelManager::Ins.Get();
  return levels ? levels->Level.Get() : nullptr;
}

}  // namespace

bool GuideCompleteGuide::Check() { return Guide::IsGuideComplete(Key); }
// Goes back into Guide::CheckShow of the named guide, whose own conditions are then evaluated.
bool GuideOnShow::Check() { return Guide::IsGuideShow(key); }
// Tests for exactly 1, the number that Guide::Complete took from EventValue. Completing a step
// with "1" makes it true; completing one with "2" afterwards makes it false again.
bool GuideHasMoved::Check() { return GameManager::Ins && GameManager::Ins->NoobIndex == 1; }

bool GuideCanRecycle::Check() {
  const Player* player = Player::Main();
  if (!player || !player->Render->StackList) return false;
  const int carried = player->Render->StackList->Count();
  // -1 marks the row as not read yet. The threshold is row 0, not the player's current capacity,
  // so later upgrades do not raise it: with 10 in that row, 10 carried pieces are enough at any
  // upgrade level.
  if (_capacity < 0) {
    const CapacityData* row = UpgradeManager::GetData<CapacityData>(0);
    _capacity = row ? row->IntValue() : 0;
  }
  return carried >= _capacity;
}

bool GuideCanUpgrade::Check() {
  if (!UpgradeManager::Ins) return false;
  // The tracks are found by type name, so a name that is not registered yields null and counts as
  // a track that cannot be upgraded. One upgradable track is enough.
  const Core::Type* carUnlock = Core::Type::Find("CarUnlockData");
  const Core::Type* brush = Core::Type::Find("BrushData");
  const UpgradeInfo* carTrack = carUnlock ? UpgradeManager::FindInfo(*carUnlock) : nullptr;
  const UpgradeInfo* brushTrack = brush ? UpgradeManager::FindInfo(*brush) : nullptr;
  return (carTrack && carTrack->CanUpgrade()) || (brushTrack && brushTrack->CanUpgrade());
}

bool GuideExistMoney::Check() {
  const ItemMoney* pile = ItemMoney::Current.Get();
  // A pile that exists but is inactive, itself or through a parent, does not count.
  if (!RunningLevel() || !pile || !pile->Owner().ActiveInHierarchy()) return false;
  // Strictly more than Value: with Value 50, a pile of 50 fails and one of 51 passes.
  return pile->Coin > Value;
}

bool GuideLevelPass::Check() {
  ::Level* level = ::Level::Current();
  // A level without a finish item gives null, and the condition is false.
  const ItemFinishGame* gate = level ? level->GetItem<ItemFinishGame>() : nullptr;
  return gate && gate->TargetTouched();
}

bool GuidePlayerCanMove::Check() {
  const Player* player = Player::Main();
  // Both flags are required; a player who can run but has input switched off does not pass.
  return player && player->State->EnableRun && player->State->EnableInput;
}

bool GuideReachTruck::Check() {
  // The level number comes from the save; the running level only has to exist.
  // GuideAfterAllCleaned, by contrast, reads the number from the level itself.
  if (!RunningLevel() || !SaveManager::Ins || SaveManager::Ins->LevelIndex.Value() != 2) return false;
  const Player* player = Player::Main();
  return player && !player->State->EnableTransporter && player->IsFull();
}

bool GuideShowUIGame::Check() {
  const UIController* ui = UIController::Ins.Get();
  // During a change of windows there may be no current one, which counts as false.
  const UIWindow* current = ui ? ui->Current() : nullptr;
  return current && current->GetType().Inherits(Core::Type::Of<UIGame>());
}

bool GuideAfterAllCleaned::Check() {
  const ::Level* level = RunningLevel();
  // Only the presence of the preference key matters, not its value.
  return level && level->LevelIndex == 1 && Engine::Preferences::HasKey("has_reward_diamond_1");
}

// Must have run before content with condition lists is read; RegisterGameTypes calls it ahead of
// the concrete conditions.
void RegisterGuideConditions() { Engine::RegisterPointerBase<GuideCondition>(); }

void Describe(Core::TypeBuilder<GuideCondition>& type) { type.Name("GuideCondition").Module("Game"); }
void Describe(Core::TypeBuilder<GuideTrue>& type) { type.Name("GuideTrue").Module("Game").Base<GuideCondition>(); }
void Describe(Core::TypeBuilder<GuideFalse>& type) { type.Name("GuideFalse").Module("Game").Base<GuideCondition>(); }
void Describe(Core::TypeBuilder<GuideCompleteGuide>& type) {
  type.Name("GuideCompleteGuide").Module("Game").Base<GuideCondition>().Field("Key", &GuideCompleteGuide::Key);
}
void Describe(Core::TypeBuilder<GuideOnShow>& type) {
  // The field name is lower case here but "Key" in GuideCompleteGuide; content has to use each
  // spelling as given.
  type.Name("GuideOnShow").Module("Game").Base<GuideCondition>().Field("key", &GuideOnShow::key);
}
void Describe(Core::TypeBuilder<GuideHasMoved>& type) {
  type.Name("GuideHasMoved").Module("Game").Base<GuideCondition>();
}
void Describe(Core::TypeBuilder<GuideCanRecycle>& type) {
  type.Name("GuideCanRecycle").Module("Game").Base<GuideCondition>();
}
void Describe(Core::TypeBuilder<GuideCanUpgrade>& type) {
  type.Name("GuideCanUpgrade").Module("Game").Base<GuideCondition>();
}
void Describe(Core::TypeBuilder<GuideExistMoney>& type) {
  // The only number that content can set on a condition; it stays 0 when not given.
  type.Name("GuideExistMoney").Module("Game").Base<GuideCondition>().Field("Value", &GuideExistMoney::Value);
}
void Describe(Core::TypeBuilder<GuideLevelPass>& type) {
  type.Name("GuideLevelPass").Module("Game").Base<GuideCondition>();
}
void Describe(Core::TypeBuilder<GuidePlayerCanMove>& type) {
  type.Name("GuidePlayerCanMove").Module("Game").Base<GuideCondition>();
}
void Describe(Core::TypeBuilder<GuideReachTruck>& type) {
  type.Name("GuideReachTruck").Module("Game").Base<GuideCondition>();
}
void Describe(Core::TypeBuilder<GuideShowUIGame>& type) {
  type.Name("GuideShowUIGame").Module("Game").Base<GuideCondition>();
}
void Describe(Core::TypeBuilder<GuideAfterAllCleaned>& type) {
  type.Name("GuideAfterAllCleaned").Module("Game").Base<GuideCondition>();
}
