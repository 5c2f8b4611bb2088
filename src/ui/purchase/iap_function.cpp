/*
 * Grants purchased products and keeps their purchase records in persistent values named after the
 * product key. A purchase passes through Buy, which counts it, runs OnBuy for the one-time payout
 * and then Enable for the lasting effect. Init restores a bought product by calling Enable alone,
 * so coins and diamonds are not paid again at startup while lasting effects are. Enable must
 * therefore tolerate being repeated. Packages forward these steps to the products they contain.
 */
#include "ui/purchase/iap_function.h"

#include <algorithm>

#include "ads/sdk_util.h"
#include "core/time/date_time.h"
#include "core/type_builder.h"
#include "engine/assets/value_reader.h"
#include "game/config/upgrade_data.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/game_event.h"
#include "game/flow/game_settings.h"
#include "game/save/save_manager.h"
#include "game/save/time_util.h"
#include "game/upgrade/buff.h"
#include "gameplay/player/brush_data.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_buff.h"
#include "runtime/events/event_bus.h"
#include "ui/helpers/c_helper.h"
#include "ui/hud/hud_util.h"
#include "ui/hud/ui_fly_coin.h"
#include "ui/store/store_tables.h"
#include "ui/upgrade/upgrade_group.h"

using Zyn::Data::Persistent::sBool;
using Zyn::Data::Persistent::sDateTime;
using Zyn::Data::Persistent::sInt;

namespace {

void Announce(GameEvent kind, const Zyn::Events::EventArgs& args = {}) {
  Zyn::Events::EventBus<GameEvent>::Dispatch(kind, args);
}

// Start point of the flying icons; the zero vector when there is no player.
Core::Vector3 VehicleScreenPosition() {
  Player* player = HudUtil::MainPlayer();
  return player ? CHelper::GetScreenPos(player->GetTransform().Position()) : Core::Vector3{};
}

// Raises the upgrade track of TRow to its last level and lists TBuff among the disabled buffs,
// then announces the upgrade so that listeners can update.
template <class TRow, class TBuff>
void MaxTrack() {
  UpgradeInfo& info = UpgradeManager::GetInfo<TRow>();
  info.SetLevel(info.Count());
  std::vector<const Core::Type*>& disabled = PlayerBuff::DisableBuffTypeList();
  const Core::Type* buff = &Core::Type::Of<TBuff>();
  // Enable runs at the purchase and again at each later Init, so the type is added only if it is
  // not listed yet.
  if (std::find(disabled.begin(), disabled.end(), buff) == disabled.end()) disabled.push_back(buff);
  Announce(GameEvent::Upgrade, {Core::Any(UpgradeGroup::Truck)});
}

}  // namespace

// Opens the offer once the level is reached and keeps it open for ValidTime seconds. The first
// call past the level test creates the stored start time, so merely asking can start the
// countdown.
bool IAPLimitTimeCondition::Check() {
  if (!SaveManager::Ins || SaveManager::Ins->LevelIndex.Value() < LevelIndex) return false;
  // The local time is stored as milliseconds from the local 1970, which is the count since 1970 UTC that the
  // countdown subtracts from the clock.
  if (!FirstUnlockTime) FirstUnlockTime = std::make_shared<sDateTime>("IAP_Condition_" + Key, Core::DateTime::Now());
  // A negative stored time is reset to 0, so the elapsed time is then counted from 1970.
  if (FirstUnlockTime->Value() < 0) FirstUnlockTime->SetValue(0);
  const int64_t elapsedMs = TimeUtil::GetNowTimestampMS() - FirstUnlockTime->Value();
  // The limit is inclusive: with a ValidTime of 3600, an elapsed 3,600,000 ms still passes and
  // 3,600,001 ms does not.
  return double(elapsedMs) * 0.001 <= double(ValidTime);
}

// Stays 0 until Check has created the start time in this run.
int64_t IAPLimitTimeCondition::OpeningTime() { return FirstUnlockTime ? FirstUnlockTime->Value() : 0; }

// The key is part of both storage names, so it must be unique among products, and changing it
// detaches a product from its earlier purchases.
void IAPFunction::CreateSaves() {
  IsBuy = std::make_shared<sBool>("IAP_IsBuy" + Key, false);
  BuyCount = std::make_shared<sInt>("IAP_BuyCount" + Key, 0);
}

// A limit of zero or less means unlimited purchases, so such a product is never spent.
bool IAPFunction::LimitSpent() { return BuyLimit > 0 && Count() >= BuyLimit; }

void IAPFunction::Count1() {
  // Lets a product be counted even when Init has not run for it.
  if (!IsBuy) CreateSaves();
  IsBuy->SetValue(true);
  BuyCount->SetValue(BuyCount->Value() + 1);
}

// Tests the condition before the count, so a time-limited offer can start its countdown here even
// if the product is already at its limit.
bool IAPFunction::CanBuy() {
  if (Condition && !Condition->Check()) return false;
  return BuyLimit < 1 || Count() < BuyLimit;
}

void IAPFunction::Init() {
  CreateSaves();
  if (Bought()) Enable();
}

// Checks only the limit and not Condition: a payment that completes after a timed offer has closed
// is still granted. The count is raised before the payout, so OnBuy and Enable already see the
// product as bought.
void IAPFunction::Buy() {
  if (LimitSpent()) return;
  Count1();
  OnBuy();
  Enable();
}

// Does not enable the package as a whole; each contained product restores itself from its own
// record.
void IAPPackage::Init() {
  CreateSaves();
  for (const auto& product : FunctionList) {
    if (product) product->Init();
  }
}

void IAPPackage::Buy() {
  if (LimitSpent()) return;
  Count1();
  for (const auto& product : FunctionList) {
    // Contained products are counted too, so a later Init enables them one by one. A product at
    // its limit keeps its count, but the calls below still give it OnBuy and Enable.
    if (product && !product->LimitSpent()) product->Count1();
  }
  OnBuy();
  Enable();
}

void IAPPackage::OnBuy() {
  for (const auto& product : FunctionList) {
    if (product) product->OnBuy();
  }
}

void IAPPackage::Enable() {
  for (const auto& product : FunctionList) {
    if (product) product->Enable();
  }
}

void IAPCoin::OnBuy() {
  // Copied so that the callback holds no pointer to this product, which it could outlive.
  const int value = Value;
  HudUtil::PlaySound(&AudioSetting::CashFx);
  // The coins are paid once, when the last icon has arrived.
  auto arrived = std::make_shared<int>(0);
  UIFlyCoin::FlyTo(UIFlyCoin::Coin, VehicleScreenPosition(), 30, [arrived, value] {
    // The counter is shared by all callbacks, and 30 must match the icon count passed to FlyTo:
    // the first 29 arrivals pay nothing, and the 30th pays the full value.
    if (++*arrived == 30) HudUtil::AddCoin(value);
  });
}

void IAPDiamond::OnBuy() {
  const int value = Value;
  auto arrived = std::make_shared<int>(0);
  UIFlyCoin::FlyTo(UIFlyCoin::Diamond, VehicleScreenPosition(), 30, [arrived, value] {
    if (++*arrived == 30) HudUtil::AddDiamond(value);
  });
}

// Storing true again is harmless when Init repeats this, but NoAds is dispatched each time.
void IAPRemoveAds::Enable() {
  SDKUtil::RemoveAds().SetValue(true);
  Announce(GameEvent::NoAds);
}

void IAPTransporter::Enable() {
  // Without a save manager neither the flag nor the event is produced.
  if (!SaveManager::Ins) return;
  SaveManager::Ins->EnableForeverTransporter.SetValue(true);
  Announce(GameEvent::UnlockTransporter);
}

void IAPCarModel::Enable() {
  // A key that matches no car model is ignored without a message.
  if (CarModelData* item = CarModelSetting::Ins().Find(StoreDataKey)) item->Buy(false);
}

void IAPMaxBrush::Enable() { MaxTrack<BrushData, BuffMaxBrush>(); }
void IAPMaxCapacity::Enable() { MaxTrack<CapacityData, BuffMaxCapacity>(); }
void IAPMaxMoveSpeed::Enable() { MaxTrack<MoveSpeedData, BuffMaxMoveSpeed>(); }

void Describe(Core::TypeBuilder<IAPCondition>& type) { type.Name("IAPCondition").Module("Game"); }
void Describe(Core::TypeBuilder<IAPDefaultCondition>& type) {
  type.Name("IAPDefaultCondition").Module("Game").Base<IAPCondition>();
}
// Only the configured values are registered; the start time is left out because Check creates it
// under a name built from Key.
void Describe(Core::TypeBuilder<IAPLimitTimeCondition>& type) {
  type.Name("IAPLimitTimeCondition")
      .Module("Game")
      .Base<IAPCondition>()
      .Field("Key", &IAPLimitTimeCondition::Key)
      .Field("LevelIndex", &IAPLimitTimeCondition::LevelIndex)
      .Field("ValidTime", &IAPLimitTimeCondition::ValidTime);
}
// The purchase flag and count are not registered as fields, since CreateSaves builds them from Key
// at run time.
void Describe(Core::TypeBuilder<IAPFunction>& type) {
  type.Name("IAPFunction")
      .Module("Game")
      .Field("Key", &IAPFunction::Key)
      .Field("Cost", &IAPFunction::Cost)
      .Field("BuyLimit", &IAPFunction::BuyLimit)
      .Field("Condition", &IAPFunction::Condition);
}
void Describe(Core::TypeBuilder<IAPPackage>& type) {
  type.Name("IAPPackage").Module("Game").Base<IAPFunction>().Field("FunctionList", &IAPPackage::FunctionList);
}
void Describe(Core::TypeBuilder<IAPCoin>& type) {
  type.Name("IAPCoin").Module("Game").Base<IAPFunction>().Field("Value", &IAPCoin::Value);
}
void Describe(Core::TypeBuilder<IAPDiamond>& type) {
  type.Name("IAPDiamond").Module("Game").Base<IAPFunction>().Field("Value", &IAPDiamond::Value);
}
void Describe(Core::TypeBuilder<IAPRemoveAds>& type) { type.Name("IAPRemoveAds").Module("Game").Base<IAPFunction>(); }
void Describe(Core::TypeBuilder<IAPTransporter>& type) {
  type.Name("IAPTransporter").Module("Game").Base<IAPFunction>();
}
void Describe(Core::TypeBuilder<IAPCarModel>& type) {
  type.Name("IAPCarModel").Module("Game").Base<IAPFunction>().Field("StoreDataKey", &IAPCarModel::StoreDataKey);
}
void Describe(Core::TypeBuilder<IAPMaxBrush>& type) { type.Name("IAPMaxBrush").Module("Game").Base<IAPFunction>(); }
void Describe(Core::TypeBuilder<IAPMaxCapacity>& type) {
  type.Name("IAPMaxCapacity").Module("Game").Base<IAPFunction>();
}
void Describe(Core::TypeBuilder<IAPMaxMoveSpeed>& type) {
  type.Name("IAPMaxMoveSpeed").Module("Game").Base<IAPFunction>();
}
