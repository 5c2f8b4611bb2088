/*
 * Keeps a visible pile of money in step with the Coin counter. Methods change Coin first and then
 * call RefreshShowMoney, which adds or removes objects at the end of CacheMoneyList until the
 * count matches. Collecting lowers the pile at once, but the profile is credited only when the
 * flying coin arrives.
 */
#include "gameplay/items/item_money.h"

#include <algorithm>

#include "game/config/level_data.h"
#include "game/config/upgrade_manager.h"
#include "game/entity/utils.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_buff.h"
#include "gameplay/player/player_state.h"
#include "gameplay/sound.h"
#include "runtime/pool/entity_pool.h"
#include "sdk/platform/vibration_controller.h"
#include "ui/hud/ui_fly_coin.h"

void ItemMoney::Init() {
  ItemLandBase<Player>::Init();
  Current = this;
  CacheMoneyList.clear();
  Coin = 0;
  RefreshShowMoney();
}

Core::Vector3 ItemMoney::GetMoneyPosition(int index) const {
  const int columns = std::max(MoneyGrid.x, 1);
  // Both sizes are at least 1, so a zero grid cannot cause a division by zero.
  const int perLayer = std::max(columns * MoneyGrid.y, 1);
  // With MoneyGrid (3, 2) a layer holds 6, so index 8 is layer 1, row 0, column 2: one MoneySize.y
  // up and two MoneySize.z along.
  const int layer = index / perLayer;
  const int r = index - layer * perLayer;
  const int row = r / columns;
  const int column = r - row * columns;
  return {MoneySize.x * float(row), MoneySize.y * float(layer), MoneySize.z * float(column)};
}

void ItemMoney::RefreshShowMoney() {
  Zyn::Pool::EntityPool* pool = GamePool();
  if (!pool) return;
  // A negative Coin counts as 0, otherwise the loop would go on past an empty list. Removing from
  // the back keeps the remaining objects in their slots.
  while (int(CacheMoneyList.size()) > std::max(Coin, 0)) {
    if (Engine::SceneObject* money = CacheMoneyList.back().Get()) pool->DeSpawn(money);
    CacheMoneyList.pop_back();
  }
  if (!MoneyTemplate) return;
  while (int(CacheMoneyList.size()) < Coin) {
    Engine::SceneObject& money = pool->Spawn(MoneyTemplate, Trans);
    // The list size before the append is the slot index of the new object.
    money.GetTransform().SetPosition(Position() + GetMoneyPosition(int(CacheMoneyList.size())));
    CacheMoneyList.emplace_back(&money);
  }
}

void ItemMoney::SpawnMoney(bool addSaveData) {
  // With addSaveData false the pile is only redrawn.
  if (addSaveData) ++Coin;
  RefreshShowMoney();
}

void ItemMoney::OnTargetStay(Player* player) {
  (void)player;
  if (Coin <= 0) return;
  SaveManager* save = SaveManager::Ins.Get();
  const int level = save ? save->LevelIndex.Value() : 1;
  // Levels count from 1 and rows from 0, so level 1 reads row 0. Without a row the cost is 0, yet
  // a unit still leaves the pile.
  const LevelData* row = UpgradeManager::GetData<LevelData>(level - 1);
  const int cost = row ? int(row->Cost) : 0;
  if (auto* haptics = Drevik::Ollivan::Vibration::VibrationController::Instance.Get()) {
    haptics->Impact(GeneralSetting::Ins().GetMoneyVibration);
  }
  // The cost is fixed now, so a level change during the flight does not alter the payout; the save
  // and the player are looked up on arrival.
  const Core::Action arrive([cost] {
    if (SaveManager* profile = SaveManager::Ins.Get()) profile->Coin.SetValue(profile->Coin.Value() + cost);
    if (Player* main = Player::Main()) main->State->GainCoin += cost;
  });
  Engine::Camera* camera = Utils::cameraGame();
  UIFlyCoin::FlyTo(UIFlyCoin::Coin, camera ? camera->WorldToScreenPoint(Position()) : Core::Vector3::zero, 1, arrive);
  --Coin;
  RefreshShowMoney();
}

void ItemMoney::OnEnter(Player* target) {
  ItemLandBase<Player>::OnEnter(target);
  if (Coin > 0) Sound::PlayOneShot(Sound::Group::SE, AudioSetting::Ins().CashFx, 1);
}

void ItemMoney::OnFrame() {
  Player* main = Player::Main();
  // Outside the Gaming phase the effect keeps its last state.
  if (!IncomeBuffFX || !main || !GameManager::Ins || GameManager::Ins->GamePhase != GamePhaseType::Gaming) return;
  IncomeBuffFX->SetActive(main->Buff->HasBuff(Core::Type::Find("BuffMoreIncome")));
}

void Describe(Core::TypeBuilder<ItemMoney>& type) {
  type.Name("ItemMoney")
      .Module("Game")
      .Base<ItemBase>()
      .Field("MoneyTemplate", &ItemMoney::MoneyTemplate)
      .Field("MoneySize", &ItemMoney::MoneySize)
      .Field("MoneyGrid", &ItemMoney::MoneyGrid)
      .Field("IncomeBuffFX", &ItemMoney::IncomeBuffFX)
      .Field("Coin", &ItemMoney::Coin)
      .Method("SpawnMoney", &ItemMoney::SpawnMoney);
}
