#pragma once

// The rows of the level tables. Row n - 1 belongs to level n. A row scales the pieces of its level, pays its money
// objects, places the land area's buff items and diamond breakables, and names the level template to spawn.

#include <string>

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/config/upgrade_data.h"

/// How one buff-item slot of a level row is filled: empty, a random buff item, or the general settings' item at the
/// slot's index.
enum class ItemSpawnType { None = -1, Rand = 0, Index = 1 };
REFLECT_ENUM(ItemSpawnType, None, Rand, Index);

class LevelData : public UpgradeData {
 public:
  static constexpr int AreaSpeedSlots = 4;
  static constexpr int ItemSlots = 6;

  float Weight = 0;
  float Cost = 0;
  float MoveSpeed = 0;
  /// Resource path of the level template.
  std::string Prefab;
  float RequireSpeed1 = 0, LimitedSpeed1 = 0, RequireSpeed2 = 0, LimitedSpeed2 = 0;
  float RequireSpeed3 = 0, LimitedSpeed3 = 0, RequireSpeed4 = 0, LimitedSpeed4 = 0;
  ItemSpawnType ItemSpawnType1 = ItemSpawnType::None, ItemSpawnType2 = ItemSpawnType::None,
                ItemSpawnType3 = ItemSpawnType::None, ItemSpawnType4 = ItemSpawnType::None,
                ItemSpawnType5 = ItemSpawnType::None, ItemSpawnType6 = ItemSpawnType::None;
  int ItemSpawnIndex1 = 0, ItemSpawnIndex2 = 0, ItemSpawnIndex3 = 0, ItemSpawnIndex4 = 0, ItemSpawnIndex5 = 0,
      ItemSpawnIndex6 = 0;
  int RewardCoin = 0;
  int RewardDiamond = 0;
  /// Seconds of the replay countdown after an entry.
  float PlayCountDown = 0;
  int ItemDiamond = 0;

  /// The speed pair of spawn area `area` (0 to 3); 0 for other areas.
  float RequireSpeed(int area) const;
  float LimitedSpeed(int area) const;
  /// Buff-item slot `slot`, 1 to 6; None outside.
  ItemSpawnType SpawnType(int slot) const;
  int SpawnIndex(int slot) const;
  /// The template's root, loaded from Prefab; null when the path holds no template.
  Core::Ref<Engine::SceneObject> PrefabObject() const;

  REFLECT(LevelData);
};

class BonusLevelData : public LevelData {
 public:
  REFLECT(BonusLevelData);
};
