/*
 * Applies what happens when a player touches a pickup or a trigger item. Coins and diamonds reach
 * the profile through a callback handed to the flying icons, while the sound is played at the
 * touch itself. The container item does its work in Init instead and ignores contact.
 */
#include "gameplay/items/item_pickups.h"

#include "game/entity/utils.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_state.h"
#include "gameplay/sound.h"
#include "ui/hud/ui_fly_coin.h"
#include "ui/hud/ui_game.h"

namespace {

// Null counts as not real, so callers may use the player freely after this test.
bool IsRealPlayer(Player* player) { return player && player->State->IsPlayer; }

}  // namespace

void ItemCoin::OnTargetEffect(Player* player) {
  if (!IsRealPlayer(player)) return;
  const UIGame* hud = UIGame::Ins.Get();
  // The callback adds one, not Value, because it runs per icon: Value 3 means three icons and
  // three single additions. Without a start point on the HUD the icons begin at zero.
  UIFlyCoin::FlyTo(UIFlyCoin::Coin, hud && hud->FlyCoinStart ? hud->FlyCoinStart->Position() : Core::Vector3::zero,
                   Value, [] {
                     if (SaveManager* save = SaveManager::Ins.Get()) save->Coin.SetValue(save->Coin.Value() + 1);
                   });
  Sound::PlayOneShot(Sound::Group::SE, AudioSetting::Ins().CashFx, 1);
}

void ItemDiamond::OnTargetEffect(Player* player) {
  if (!IsRealPlayer(player)) return;
  Engine::Camera* camera = Utils::cameraGame();
  // The item lies in the world but the icons fly on the screen, so its position goes through the
  // game camera first.
  UIFlyCoin::FlyTo(UIFlyCoin::Diamond, camera ? camera->WorldToScreenPoint(Position()) : Core::Vector3::zero, Value,
                   [] {
                     if (SaveManager* save = SaveManager::Ins.Get()) save->Diamond.SetValue(save->Diamond.Value() + 1);
                   });
  Sound::PlayOneShot(Sound::Group::SE, AudioSetting::Ins().DiamondFx);
  if (::LandArea* land = ::Level::CurrentLandArea()) ++land->LevelGetDiamond;
}

void ItemChangeGamePhase::OnTargetEffect(Player* player) {
  if (!IsRealPlayer(player) || !GameManager::Ins) return;
  EventArgs args;
  for (const std::string& arg : Args) args.emplace_back(arg);
  GameManager::Ins->Enter(GamePhase, args);
}

// There is no IsRealPlayer test here, so players not run by the user die as well.
void ItemDeathBlock::OnTargetEffect(Player* player) {
  if (player) player->Die();
}

void ItemTemplateSpawner::Init() {
  ItemBaseOf<Player>::Init();
  SubItems.clear();
  for (ItemBase* item : Owner().GetComponentsInChildren<ItemBase>(true)) SubItems.emplace_back(item);
  for (const auto& item : SubItems) {
    // The search can return this spawner too, and calling its own Init here would recurse without
    // end. A nested spawner initialises its items as well, so those get Init twice.
    if (item && item.Get() != this) item->Init();
  }
}

void Describe(Core::TypeBuilder<ItemCoin>& type) {
  type.Name("ItemCoin").Module("Game").Base<ItemBase>().Field("Value", &ItemCoin::Value);
}
void Describe(Core::TypeBuilder<ItemDiamond>& type) {
  type.Name("ItemDiamond").Module("Game").Base<ItemBase>().Field("Value", &ItemDiamond::Value);
}
void Describe(Core::TypeBuilder<ItemChangeGamePhase>& type) {
  type.Name("ItemChangeGamePhase")
      .Module("Game")
      .Base<ItemBase>()
      .Field("GamePhase", &ItemChangeGamePhase::GamePhase)
      .Field("Args", &ItemChangeGamePhase::Args);
}
void Describe(Core::TypeBuilder<ItemDeathBlock>& type) { type.Name("ItemDeathBlock").Module("Game").Base<ItemBase>(); }
void Describe(Core::TypeBuilder<ItemEnterLevel>& type) {
  type.Name("ItemEnterLevel").Module("Game").Base<ItemBase>().Field("LevelIndex", &ItemEnterLevel::LevelIndex);
}
void Describe(Core::TypeBuilder<ItemTemplateSpawner>& type) {
  type.Name("ItemTemplateSpawner").Module("Game").Base<ItemBase>();
}
