/*
 * Implements the price check and payment of upgrade rows and describes the row classes to the type
 * system. Enough reads the saved balances, and Upgrade changes them and the player's tallies.
 * UpgradeInfo asks CanUpgrade first and calls Upgrade only on success.
 */
#include "game/config/upgrade_data.h"

#include <cmath>

#include "core/type_builder.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_state.h"

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int UpgradeData::IntValue() const { return int(std::nearbyint(Value)); }

// Both balances must cover their price, and an exact match suffices: 100 coins pay a CostCoin of
// 100.
bool CostUpgradeData::Enough() {
  SaveManager* profile = SaveManager::Ins.Get();
  return profile && profile->Coin.Value() >= CostCoin && profile->Diamond.Value() >= CostDiamond;
}

// Subtracts without checking the balances, so a caller must have had true from CanUpgrade
// beforehand.
void CostUpgradeData::Upgrade() {
  if (SaveManager* profile = SaveManager::Ins.Get()) {
    profile->Coin.SetValue(profile->Coin.Value() - CostCoin);
    profile->Diamond.SetValue(profile->Diamond.Value() - CostDiamond);
  }
  // The tallies add up what was spent, and are skipped when there is no main player; the payment
  // above stands either way.
  if (Player* player = Player::Main()) {
    player->State->CostCoin += CostCoin;
    player->State->CostDiamond += CostDiamond;
  }
}

// IntValue is described as a property because it is computed from Value and has no storage of its
// own.
void Describe(Core::TypeBuilder<UpgradeData>& type) {
  type.Name("UpgradeData")
      .Module("Game")
      .Field("ID", &UpgradeData::ID)
      .Field("Value", &UpgradeData::Value)
      .Property("IntValue", &UpgradeData::IntValue);
}
void Describe(Core::TypeBuilder<CostUpgradeData>& type) {
  type.Name("CostUpgradeData")
      .Module("Game")
      .Base<UpgradeData>()
      .Field("CostCoin", &CostUpgradeData::CostCoin)
      .Field("CostDiamond", &CostUpgradeData::CostDiamond);
}
void Describe(Core::TypeBuilder<CapacityData>& type) {
  type.Name("CapacityData").Module("Game").Base<CostUpgradeData>();
}
void Describe(Core::TypeBuilder<MoveSpeedData>& type) {
  type.Name("MoveSpeedData").Module("Game").Base<CostUpgradeData>();
}
void Describe(Core::TypeBuilder<RotateSpeedData>& type) {
  type.Name("RotateSpeedData")
      .Module("Game")
      .Base<CostUpgradeData>()
      .Field("MoveSpeed", &RotateSpeedData::MoveSpeed)
      .Field("RequireSpeed", &RotateSpeedData::RequireSpeed);
}
void Describe(Core::TypeBuilder<PickupRangeData>& type) {
  type.Name("PickupRangeData")
      .Module("Game")
      .Base<CostUpgradeData>()
      .Field("ColliderScale", &PickupRangeData::ColliderScale)
      .Field("RequireSpeed", &PickupRangeData::RequireSpeed);
}
// IncomeValue turns the percentage into a factor: a Value of 150 gives about 1.5.
void Describe(Core::TypeBuilder<IncomeData>& type) {
  type.Name("IncomeData").Module("Game").Base<CostUpgradeData>().Property("IncomeValue", &IncomeData::IncomeValue);
}
void Describe(Core::TypeBuilder<TransporterCapacityData>& type) {
  type.Name("TransporterCapacityData").Module("Game").Base<CostUpgradeData>();
}
void Describe(Core::TypeBuilder<TransporterMoveSpeedData>& type) {
  type.Name("TransporterMoveSpeedData").Module("Game").Base<CostUpgradeData>();
}
void Describe(Core::TypeBuilder<BoxData>& type) {
  type.Name("BoxData")
      .Module("Game")
      .Base<CostUpgradeData>()
      .Field("Scale", &BoxData::Scale)
      .Field("Prefab", &BoxData::Prefab);
}
