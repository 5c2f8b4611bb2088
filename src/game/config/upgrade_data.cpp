#include "game/config/upgrade_data.h"

#include <cmath>

#include "core/type_builder.h"

int UpgradeData::IntValue() const { return int(std::nearbyint(Value)); }

UpgradeWallet& UpgradeWallet::Current() {
  static UpgradeWallet wallet;
  return wallet;
}

bool CostUpgradeData::Enough() {
  const UpgradeWallet& wallet = UpgradeWallet::Current();
  if (!wallet.Coin || !wallet.Diamond) return false;
  return wallet.Coin() >= CostCoin && wallet.Diamond() >= CostDiamond;
}

void CostUpgradeData::Upgrade() {
  const UpgradeWallet& wallet = UpgradeWallet::Current();
  if (wallet.PayCoin) wallet.PayCoin(CostCoin);
  if (wallet.PayDiamond) wallet.PayDiamond(CostDiamond);
}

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
void Describe(Core::TypeBuilder<IncomeData>& type) {
  type.Name("IncomeData").Module("Game").Base<CostUpgradeData>().Property("IncomeValue", &IncomeData::IncomeValue);
}
void Describe(Core::TypeBuilder<TransporterCapacityData>& type) {
  type.Name("TransporterCapacityData").Module("Game").Base<CostUpgradeData>();
}
void Describe(Core::TypeBuilder<TransporterMoveSpeedData>& type) {
  type.Name("TransporterMoveSpeedData").Module("Game").Base<CostUpgradeData>();
}
