#pragma once

// The small item kinds: coin and diamond pickups, a phase changer, a death block, a level-entry marker and the
// container that initialises the items below it.

#include <string>
#include <vector>

#include "game/flow/game_phase_type.h"
#include "gameplay/items/item_base.h"

class Player;

/// Real player only: Value coin icons fly to the counter, each adding one coin to the profile.
class ItemCoin : public ItemBaseOf<Player> {
 public:
  int Value = 1;
  void OnTargetEffect(Player* player) override;
  REFLECT(ItemCoin);
};

/// Real player only: Value diamond icons fly from the item to the counter, each adding one diamond to the profile.
class ItemDiamond : public ItemBaseOf<Player> {
 public:
  int Value = 1;
  void OnTargetEffect(Player* player) override;
  REFLECT(ItemDiamond);
};

/// Real player only: enters the phase with the arguments.
class ItemChangeGamePhase : public ItemBaseOf<Player> {
 public:
  GamePhaseType GamePhase = GamePhaseType::None;
  std::vector<std::string> Args;
  void OnTargetEffect(Player* player) override;
  REFLECT(ItemChangeGamePhase);
};

/// The touching player dies.
class ItemDeathBlock : public ItemBaseOf<Player> {
 public:
  void OnTargetEffect(Player* player) override;
  REFLECT(ItemDeathBlock);
};

/// Marks where a main level is entered on the world map.
class ItemEnterLevel : public ItemBaseOf<Player> {
 public:
  int LevelIndex = 0;
  void InitLevel(int index) { LevelIndex = index; }
  void Refresh() {}
  void OnTargetEffect(Player* player) override { (void)player; }
  REFLECT(ItemEnterLevel);
};

/// Initialises every item below it (inactive ones included), so that one-shot items come back in a reused level.
class ItemTemplateSpawner : public ItemBaseOf<Player> {
 public:
  void Init() override;
  void OnTargetEffect(Player* player) override { (void)player; }
  REFLECT(ItemTemplateSpawner);
};
