/*
 * Resets a player's level state and keeps it in step with the upgrade tracks and the level's
 * recycle targets. InitComponent fills the counters and the cached rows; after that the Upgrade
 * listeners marked in Describe fetch the rows again. Star and FullStar compute from RecycleCount
 * at each call, while UpdateStar remembers in GetStar what it has already sent. InitComponent ends
 * with CacheSave, so RestoreSave can put the coins back to their value at the reset.
 */
#include "gameplay/player/player_state.h"

#include "game/config/upgrade_manager.h"
#include "game/entity/setting_base.h"
#include "game/flow/game_event.h"
#include "game/level/level.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player_move.h"
#include "gameplay/player/player_setting.h"
#include "runtime/events/listen_attribute.h"

using Zyn::Events::ListenAttribute;

// The reference points into the current level, so don't keep it beyond that level.
const std::vector<int>& PlayerState::RecycleTarget() const {
  // Static, because the returned reference must outlive the call when there is no level.
  static const std::vector<int> none;
  ::Level* level = ::Level::Current();
  return level ? level->RecycleTarget : none;
}

int PlayerState::Star() const {
  // With targets 10, 20, 30 and a RecycleCount of 20 this gives 2; reaching a target exactly
  // counts.
  int reached = 0;
  for (int target : RecycleTarget()) {
    if (RecycleCount >= target) ++reached;
  }
  return reached;
}

bool PlayerState::FullStar() const {
  const std::vector<int>& targets = RecycleTarget();
  // The empty test guards back(), and it means that a level without targets is never full.
  return !targets.empty() && RecycleCount >= targets.back();
}

bool PlayerState::EnableAvatar() const {
  CarUnlockData* row = UpgradeManager::GetInfo<CarUnlockData>().Current();
  return row && row->EnablePrefab;
}

void PlayerState::InitComponent() {
  InUpgradeArea = true;
  Hp = Health ? Health->MaxHp : 100;
  PointChanged = EnableRun = EnableInput = KeepDirection = LimitTurnRange = IsInvincible = EnableTransporter = false;
  // Assigned directly, not through ChangePoint, so PointChanged stays false until the first real
  // change.
  Point = PlayerSetting::InitPointOrZero();
  Rank = -1;
  SpeedMultiply = EndlessRewardRate = 1;
  RewardRate = 1;
  RecycleCount = GainCoin = CostCoin = GainDiamond = CostDiamond = 0;
  RefreshBrushData();
  RefreshRotateSpeedData();
  RefreshPickupRangeData();
  RefreshCapacityData();
  RefreshMoveSpeedData();
  // The income row too, or an income upgrade paid in an earlier run would count only after the next upgrade.
  RefreshIncomeData();
  // Runs after the row refreshes, so anything it reads from this state belongs to the new level.
  // Move must be set by now.
  Move->RefreshActuallyMoveSpeed();
  // One flag for each star event; clearing them lets the events be sent again in the new level.
  GetStar = std::vector<bool>(3, false);
  CacheSave();
}

// Inside the class the plain name means the field, so the leading :: is needed to reach the row
// type. The same holds for the refreshers below.
void PlayerState::RefreshCapacityData() { CapacityData = UpgradeManager::GetInfo<::CapacityData>().Current(); }
void PlayerState::RefreshMoveSpeedData() { MoveSpeedData = UpgradeManager::GetInfo<::MoveSpeedData>().Current(); }
void PlayerState::RefreshRotateSpeedData() { RotateSpeedData = UpgradeManager::GetInfo<::RotateSpeedData>().Current(); }
void PlayerState::RefreshBrushData() { BrushData = UpgradeManager::GetInfo<::BrushData>().Current(); }
void PlayerState::RefreshPickupRangeData() { PickupRangeData = UpgradeManager::GetInfo<::PickupRangeData>().Current(); }
void PlayerState::RefreshIncomeData() { IncomeData = UpgradeManager::GetInfo<::IncomeData>().Current(); }

void PlayerState::UpdateStar() {
  static constexpr GameEvent events[] = {GameEvent::GetStar1, GameEvent::GetStar2, GameEvent::GetStar3};
  const std::vector<int>& targets = RecycleTarget();
  // Stops at the shortest of the three lists, so nothing is sent before InitComponent has sized
  // GetStar.
  for (size_t i = 0; i < 3 && i < targets.size() && i < GetStar.size(); ++i) {
    if (RecycleCount >= targets[i] && !GetStar[i]) {
      // Set before Dispatch, so a listener that calls UpdateStar again can't send the same star
      // twice. If the count jumps from 5 to 25 with targets 10, 20, 30, the first two events go
      // out in one call.
      GetStar[i] = true;
      Dispatch(events[i]);
    }
  }
}

void PlayerState::ChangePoint(int diff) {
  // Set even when diff is 0 or the sum is cut off: Point 3 with diff -5 ends at 0.
  PointChanged = true;
  Point += diff;
  if (Point < 0) Point = 0;
}

void PlayerState::CacheSave() {
  if (SaveManager* save = SaveManager::Ins.Get()) _cacheCoin = save->Coin.Value();
}

void PlayerState::RestoreSave() {
  // Overwrites the balance, so coins gained or spent since CacheSave are undone together.
  if (SaveManager* save = SaveManager::Ins.Get()) save->Coin.SetValue(_cacheCoin);
}

void Describe(Core::TypeBuilder<PlayerState>& type) {
  type.Name("PlayerState")
      .Module("Game")
      .Base<PlayerBase>()
      .Field("Index", &PlayerState::Index)
      .Field("IsPlayer", &PlayerState::IsPlayer)
      .Field("Hp", &PlayerState::Hp)
      .Field("Point", &PlayerState::Point)
      .Field("Rank", &PlayerState::Rank)
      .Field("EnableRun", &PlayerState::EnableRun)
      .Field("EnableInput", &PlayerState::EnableInput)
      .Field("RecycleCount", &PlayerState::RecycleCount)
      .Field("GainCoin", &PlayerState::GainCoin)
      .Field("GainDiamond", &PlayerState::GainDiamond)
      .Field("InUpgradeArea", &PlayerState::InUpgradeArea)
      .Method("RefreshMoveSpeedData", &PlayerState::RefreshMoveSpeedData)
      .Mark(ListenAttribute(GameEvent::Upgrade, 20))
      .Method("RefreshRotateSpeedData", &PlayerState::RefreshRotateSpeedData)
      .Mark(ListenAttribute(GameEvent::Upgrade, 20))
      .Method("RefreshBrushData", &PlayerState::RefreshBrushData)
      .Mark(ListenAttribute(GameEvent::Upgrade, 20))
      .Method("RefreshPickupRangeData", &PlayerState::RefreshPickupRangeData)
      .Mark(ListenAttribute(GameEvent::Upgrade, 20))
      .Method("RefreshIncomeData", &PlayerState::RefreshIncomeData)
      .Mark(ListenAttribute(GameEvent::Upgrade, 20))
      .Method("RefreshCapacityData", &PlayerState::RefreshCapacityData)
      .Mark(ListenAttribute(GameEvent::Upgrade, 0));
}
