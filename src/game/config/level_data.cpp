/*
 * Reads the numbered columns of a level row by index, turns its template path into a scene object,
 * and describes the row classes to the type system. The CSV mapping fills rows through the names
 * described here, and the accessors then read the filled fields.
 */
#include "game/config/level_data.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"

// Areas count from 0: area 2 reads RequireSpeed3, while 4 and -1 give 0. AreaSpeedSlots is the
// only bound on the array, so the two must grow together.
float LevelData::RequireSpeed(int area) const {
  const float values[] = {RequireSpeed1, RequireSpeed2, RequireSpeed3, RequireSpeed4};
  return area >= 0 && area < AreaSpeedSlots ? values[area] : 0;
}

float LevelData::LimitedSpeed(int area) const {
  const float values[] = {LimitedSpeed1, LimitedSpeed2, LimitedSpeed3, LimitedSpeed4};
  return area >= 0 && area < AreaSpeedSlots ? values[area] : 0;
}

// Slots count from 1, unlike areas: slot 1 reads ItemSpawnType1, slot 6 reads ItemSpawnType6, and
// 0 or 7 gives None.
ItemSpawnType LevelData::SpawnType(int slot) const {
  const ItemSpawnType values[] = {ItemSpawnType1, ItemSpawnType2, ItemSpawnType3,
                                  ItemSpawnType4, ItemSpawnType5, ItemSpawnType6};
  return slot >= 1 && slot <= ItemSlots ? values[slot - 1] : ItemSpawnType::None;
}

// An index of 0 can also be a stored value, so it does not mark a bad slot; ask SpawnType for
// that.
int LevelData::SpawnIndex(int slot) const {
  const int values[] = {ItemSpawnIndex1, ItemSpawnIndex2, ItemSpawnIndex3,
                        ItemSpawnIndex4, ItemSpawnIndex5, ItemSpawnIndex6};
  return slot >= 1 && slot <= ItemSlots ? values[slot - 1] : 0;
}

Core::Ref<Engine::SceneObject> LevelData::PrefabObject() const {
  if (Prefab.empty()) return nullptr;
  Core::Ref<Engine::Template> found = Engine::Resources::Load<Engine::Template>(Prefab);
  return found ? Core::Ref<Engine::SceneObject>(found->Root()) : nullptr;
}

// CSV headers are matched against these strings, and a column without a match is skipped silently,
// so renaming one leaves its field at the default. The column's declared type must be the field's
// exact type: Weight takes a float column, not int or double.
void Describe(Core::TypeBuilder<LevelData>& type) {
  type.Name("LevelData")
      .Module("Game")
      .Base<UpgradeData>()
      .Field("Weight", &LevelData::Weight)
      .Field("Cost", &LevelData::Cost)
      .Field("MoveSpeed", &LevelData::MoveSpeed)
      .Field("Prefab", &LevelData::Prefab)
      .Field("RequireSpeed1", &LevelData::RequireSpeed1)
      .Field("LimitedSpeed1", &LevelData::LimitedSpeed1)
      .Field("RequireSpeed2", &LevelData::RequireSpeed2)
      .Field("LimitedSpeed2", &LevelData::LimitedSpeed2)
      .Field("RequireSpeed3", &LevelData::RequireSpeed3)
      .Field("LimitedSpeed3", &LevelData::LimitedSpeed3)
      .Field("RequireSpeed4", &LevelData::RequireSpeed4)
      .Field("LimitedSpeed4", &LevelData::LimitedSpeed4)
      .Field("ItemSpawnType1", &LevelData::ItemSpawnType1)
      .Field("ItemSpawnIndex1", &LevelData::ItemSpawnIndex1)
      .Field("ItemSpawnType2", &LevelData::ItemSpawnType2)
      .Field("ItemSpawnIndex2", &LevelData::ItemSpawnIndex2)
      .Field("ItemSpawnType3", &LevelData::ItemSpawnType3)
      .Field("ItemSpawnIndex3", &LevelData::ItemSpawnIndex3)
      .Field("ItemSpawnType4", &LevelData::ItemSpawnType4)
      .Field("ItemSpawnIndex4", &LevelData::ItemSpawnIndex4)
      .Field("ItemSpawnType5", &LevelData::ItemSpawnType5)
      .Field("ItemSpawnIndex5", &LevelData::ItemSpawnIndex5)
      .Field("ItemSpawnType6", &LevelData::ItemSpawnType6)
      .Field("ItemSpawnIndex6", &LevelData::ItemSpawnIndex6)
      .Field("RewardCoin", &LevelData::RewardCoin)
      .Field("RewardDiamond", &LevelData::RewardDiamond)
      .Field("PlayCountDown", &LevelData::PlayCountDown)
      .Field("ItemDiamond", &LevelData::ItemDiamond);
}
void Describe(Core::TypeBuilder<BonusLevelData>& type) { type.Name("BonusLevelData").Module("Game").Base<LevelData>(); }
