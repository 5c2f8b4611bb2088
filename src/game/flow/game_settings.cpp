/*
 * Prepares the settings for use at run time and registers their types for reflection. The look of
 * a level is found in two steps: the saved level number gives a group index, the group's entry in
 * LevelEnvironmentDatas gives an Index, and that picks the EnvironmentData. Both steps check their
 * range and answer null outside it, so callers must test the result. GeneralSetting::Init has to
 * run before ItemDic is read.
 */
#include "game/flow/game_settings.h"

#include "core/type_builder.h"
#include "game/save/save_manager.h"
#include "gameplay/items/item_spawner.h"

void GeneralSetting::Init() {
  // Clearing first lets Init run again without keeping entries of an earlier list.
  ItemDic.clear();
  for (BuffItemData& item : ItemList) {
    item.Type = ItemSpawner::BuffTypeOf(item.Template);
    // The map points into ItemList, so adding or removing list items afterwards leaves these
    // pointers invalid until Init runs again. When two items share a buff class, the later one
    // wins.
    ItemDic[item.Type] = &item;
  }
}

// The subtraction keeps each multiple of five in the group it closes: level 5 gives 1 - 1 = 0,
// level 6 gives 1 - 0 = 1, level 10 gives 2 - 1 = 1. Level 0 gives -1, which the lookups below
// turn into null.
int EnvironmentSetting::EnvironmentIndex(int levelIndex) { return levelIndex / 5 - (levelIndex % 5 == 0 ? 1 : 0); }

int EnvironmentSetting::EnvironmentIndex() const {
  // Without a save manager level 1 is assumed, which is group 0.
  return EnvironmentIndex(SaveManager::Ins ? SaveManager::Ins->LevelIndex.Value() : 1);
}

const LevelEnvironmentData* EnvironmentSetting::CurrentLevelEnvironment() const {
  const int index = EnvironmentIndex();
  return index >= 0 && index < int(LevelEnvironmentDatas.size()) ? &LevelEnvironmentDatas[size_t(index)] : nullptr;
}

const LevelEnvironmentData* EnvironmentSetting::NextLevelEnvironment() const {
  // With three entries, level 12 is in group 2, so the next index is 3 and the result is null.
  const int index = EnvironmentIndex() + 1;
  return index >= 0 && index < int(LevelEnvironmentDatas.size()) ? &LevelEnvironmentDatas[size_t(index)] : nullptr;
}

const EnvironmentData* EnvironmentSetting::CurrentEnvironment() const {
  const LevelEnvironmentData* level = CurrentLevelEnvironment();
  // Index comes from the data and may be out of range, so it is checked apart from the group.
  // Several groups can name the same environment.
  if (!level || level->Index < 0 || level->Index >= int(EnvironmentDatas.size())) return nullptr;
  return &EnvironmentDatas[size_t(level->Index)];
}

// Type is left out here because Init derives it from Template.
void Describe(Core::TypeBuilder<BuffItemData>& type) {
  type.Name("BuffItemData")
      .Module("Game")
      .Field("Template", &BuffItemData::Template)
      .Field("Icon", &BuffItemData::Icon)
      .Field("Description", &BuffItemData::Description);
}

// ItemDic is not listed, since Init rebuilds it from ItemList.
void Describe(Core::TypeBuilder<GeneralSetting>& type) {
  type.Name("GeneralSetting")
      .Module("Game")
      .Base<Engine::Asset>()
      .Field("LoseWaitDuration", &GeneralSetting::LoseWaitDuration)
      .Field("WinWaitDuration", &GeneralSetting::WinWaitDuration)
      .Field("UpgradeAreaPosZ", &GeneralSetting::UpgradeAreaPosZ)
      .Field("PlayerSpawnPos", &GeneralSetting::PlayerSpawnPos)
      .Field("PlayerTemplate", &GeneralSetting::PlayerTemplate)
      .Field("MoneyTemplate", &GeneralSetting::MoneyTemplate)
      .Field("MoneyIconTemplate", &GeneralSetting::MoneyIconTemplate)
      .Field("RubbishTemplate", &GeneralSetting::RubbishTemplate)
      .Field("TransporterTemplate", &GeneralSetting::TransporterTemplate)
      .Field("ItemGetDiamondList", &GeneralSetting::ItemGetDiamondList)
      .Field("ItemList", &GeneralSetting::ItemList)
      .Field("RubbishSpawnPosRandom", &GeneralSetting::RubbishSpawnPosRandom)
      .Field("RubbishSpawnHeightRandom", &GeneralSetting::RubbishSpawnHeightRandom)
      .Field("RubbishSpawnAngleFrom", &GeneralSetting::RubbishSpawnAngleFrom)
      .Field("RubbishSpawnAngleTo", &GeneralSetting::RubbishSpawnAngleTo)
      .Field("RecycleVibration", &GeneralSetting::RecycleVibration)
      .Field("GetMoneyVibration", &GeneralSetting::GetMoneyVibration);
}

void Describe(Core::TypeBuilder<EnvironmentData>& type) {
  type.Name("EnvironmentData")
      .Module("Game")
      .Field("Skybox", &EnvironmentData::Skybox)
      .Field("FogColor", &EnvironmentData::FogColor)
      .Field("Background", &EnvironmentData::Background)
      .Field("RoadMat", &EnvironmentData::RoadMat);
}

void Describe(Core::TypeBuilder<EnvironmentSetting>& type) {
  type.Name("EnvironmentSetting")
      .Module("Game")
      .Base<Engine::Asset>()
      .Field("EnvironmentDatas", &EnvironmentSetting::EnvironmentDatas)
      .Field("LevelEnvironmentDatas", &EnvironmentSetting::LevelEnvironmentDatas);
}

void Describe(Core::TypeBuilder<AudioSetting>& type) {
  type.Name("AudioSetting")
      .Module("Game")
      .Base<Engine::Asset>()
      .Field("SweepStartfx", &AudioSetting::SweepStartfx)
      .Field("SweepSLoopfx", &AudioSetting::SweepSLoopfx)
      .Field("SweepSEndfx", &AudioSetting::SweepSEndfx)
      .Field("CashFx", &AudioSetting::CashFx)
      .Field("CashRegisterFx", &AudioSetting::CashRegisterFx)
      .Field("DiamondFx", &AudioSetting::DiamondFx)
      .Field("BreakSoundFx", &AudioSetting::BreakSoundFx)
      .Field("LevelupFx", &AudioSetting::LevelupFx)
      .Field("ButtonClickFx", &AudioSetting::ButtonClickFx)
      .Field("SuperItemFx", &AudioSetting::SuperItemFx)
      .Field("UnLockFx", &AudioSetting::UnLockFx)
      .Field("CrusherFx", &AudioSetting::CrusherFx)
      .Field("BackBGM", &AudioSetting::BackBGM);
}
