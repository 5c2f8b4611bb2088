#pragma once

// The settings assets read throughout the game: GeneralSetting (templates and tuning), EnvironmentSetting (the look of
// each group of five levels) and AudioSetting (sound clips). Loaded through SettingBase; their values are designer
// data.

#include <map>
#include <string>
#include <vector>

#include "core/maths/color.h"
#include "core/maths/vector3.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "game/entity/setting_base.h"
#include "game/level/level_block.h"

/// One buff item that the land area may place.
struct BuffItemData {
  /// The buff class of the item; filled by GeneralSetting::Init.
  const Core::Type* Type = nullptr;
  /// The item's template object (it carries the rewarded-buff item component).
  Core::Ref<Engine::SceneObject> Template;
  Core::Ref<Engine::Sprite> Icon;
  std::string Description;
  REFLECT(BuffItemData);
};

class GeneralSetting : public SettingBase<GeneralSetting> {
 public:
  float LoseWaitDuration = 0;
  float WinWaitDuration = 0;
  /// World z at which the land area begins.
  float UpgradeAreaPosZ = 0;
  /// Where the vehicles are placed under the level.
  Core::Vector3 PlayerSpawnPos;
  Core::Ref<Engine::SceneObject> PlayerTemplate;
  Core::Ref<Engine::SceneObject> MoneyTemplate;
  Core::Ref<Engine::SceneObject> MoneyIconTemplate;
  Core::Ref<Engine::SceneObject> RubbishTemplate;
  Core::Ref<Engine::SceneObject> TransporterTemplate;
  std::vector<Core::Ref<Engine::SceneObject>> ItemGetDiamondList;
  std::vector<BuffItemData> ItemList;
  /// Built by Init: buff class to item, in list order.
  std::map<const Core::Type*, BuffItemData*> ItemDic;
  float RubbishSpawnPosRandom = 2;
  float RubbishSpawnHeightRandom = 0.75f;
  /// Degrees.
  Core::Vector3 RubbishSpawnAngleFrom;
  Core::Vector3 RubbishSpawnAngleTo;
  /// Haptic pattern kinds.
  int RecycleVibration = 0;
  int GetMoneyVibration = 0;

  void Init() override;

  REFLECT(GeneralSetting);
};

struct EnvironmentData {
  Core::Ref<Engine::Material> Skybox;
  Core::Color FogColor;
  /// The background scenery; may be empty.
  Core::Ref<Engine::SceneObject> Background;
  Core::Ref<Engine::Material> RoadMat;
  REFLECT(EnvironmentData);
};

class EnvironmentSetting : public SettingBase<EnvironmentSetting> {
 public:
  std::vector<EnvironmentData> EnvironmentDatas;
  std::vector<LevelEnvironmentData> LevelEnvironmentDatas;

  /// The group of the profile's level: levels 1 to 5 are group 0, 6 to 10 group 1, and so on.
  static int EnvironmentIndex(int levelIndex);
  int EnvironmentIndex() const;
  /// The entries of the profile's group and of the next one, or null past the list.
  const LevelEnvironmentData* CurrentLevelEnvironment() const;
  const LevelEnvironmentData* NextLevelEnvironment() const;
  /// The environment that the current level environment names; null without one.
  const EnvironmentData* CurrentEnvironment() const;

  REFLECT(EnvironmentSetting);
};

class AudioSetting : public SettingBase<AudioSetting> {
 public:
  Core::Ref<Engine::AudioClip> SweepStartfx, SweepSLoopfx, SweepSEndfx, CashFx, CashRegisterFx, DiamondFx, BreakSoundFx,
      LevelupFx, ButtonClickFx, SuperItemFx, UnLockFx, CrusherFx, BackBGM;
  REFLECT(AudioSetting);
};
