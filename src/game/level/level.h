#pragma once

// The component at the root of every level template: the level's number and row, its spawn areas, its course blocks,
// its land and upgrade areas and its trigger items. The level manager spawns it from the "Game" pool and runs Init.

#include <map>
#include <vector>

#include "game/entity/game_entity.h"
#include "game/level/level_area_data.h"
#include "game/level/level_block.h"

class LandArea;
class LevelData;
class UpgradeArea;

class Level : public GameEntity {
 public:
  int LevelIndex = 0;
  int PlayerCount = 1;
  /// Rubbish counts of stars 1 to 3, ascending; the first is the pass mark.
  std::vector<int> RecycleTarget = std::vector<int>(3);
  bool IsBonusLevel = false;
  std::vector<LevelAreaData> AreaDatas;
  /// Block templates in course order.
  std::vector<Core::Ref<LevelBlock>> BlockList;
  bool DisableSuperItem = false;
  /// Every active trigger item of the hierarchy, and the same by concrete class in ItemList order.
  std::vector<Core::Ref<GameEntity>> ItemList;
  std::map<const Core::Type*, std::vector<Core::Ref<GameEntity>>> ItemDic;
  /// The spawned blocks in course order.
  std::vector<Core::Ref<LevelBlock>> BlockInsList;
  /// The level's row (the bonus table's for a bonus level); null below level 1.
  LevelData* Data = nullptr;
  Core::Ref<::LandArea> LandArea;
  Core::Ref<::UpgradeArea> UpgradeArea;

  /// Sets the number and row, builds the course, spawns the vehicles, initialises the land and upgrade areas and the
  /// items, plays the music and gives every button its click sound.
  void Init(int levelIndex, bool isBonusLevel);
  void RemoveItem(GameEntity& item);
  /// Rebuilds the spawned visuals of every item of ItemList.
  void InitItemsRenderer();
  /// The running level of the level manager, or null; and its land area, or null.
  static Level* Current();
  static ::LandArea* CurrentLandArea();
  template <class T>
  std::vector<T*> GetItems() {
    std::vector<T*> found;
    for (const Core::Ref<GameEntity>& item : ItemDic[&Core::Type::Of<T>()]) {
      if (T* typed = dynamic_cast<T*>(item.Get())) found.push_back(typed);
    }
    return found;
  }
  /// The first of GetItems, found without making the list (frame hooks ask for it).
  template <class T>
  T* GetItem() {
    auto found = ItemDic.find(&Core::Type::Of<T>());
    if (found == ItemDic.end()) return nullptr;
    for (const Core::Ref<GameEntity>& item : found->second) {
      if (T* typed = dynamic_cast<T*>(item.Get())) return typed;
    }
    return nullptr;
  }

  void OnCreate() override;

  REFLECT(Level);

 private:
  void InitBlocks();
  /// Spawns PlayerCount vehicles under the level into the game manager's PlayerList, makes one of them, drawn at
  /// random, the player, and initialises them all in list order.
  void SpawnPlayers();
  void CollectItems();
  static void AddClickSounds();
};
