#pragma once

// The cosmetic tables. Every item selects through GameEvent::ChangeAvatar, on which the player's visuals rebuild.

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "ui/store/store_setting.h"

/// An item whose selection changes the player's look.
class AvatarStoreData : public StoreData {
 public:
  GameEvent SelectEvent() const override { return GameEvent::ChangeAvatar; }
  REFLECT(AvatarStoreData);
};

class CarModelData : public AvatarStoreData {
 public:
  /// The template of the vehicle's render component.
  Core::Ref<Engine::SceneObject> Prefab;
  REFLECT(CarModelData);
};

class CarMaterialData : public AvatarStoreData {
 public:
  Core::Ref<Engine::Material> Material;
  REFLECT(CarMaterialData);
};

class DriverModelData : public AvatarStoreData {
 public:
  /// The template of the driver component.
  Core::Ref<Engine::SceneObject> Prefab;
  REFLECT(DriverModelData);
};

class DriverMaterialData : public AvatarStoreData {
 public:
  Core::Ref<Engine::Material> Material;
  REFLECT(DriverMaterialData);
};

class DriverHatData : public AvatarStoreData {
 public:
  Core::Ref<Engine::SceneObject> Prefab;
  REFLECT(DriverHatData);
};

class DriverGlassData : public AvatarStoreData {
 public:
  Core::Ref<Engine::SceneObject> Prefab;
  REFLECT(DriverGlassData);
};

class AvatarData : public AvatarStoreData {
 public:
  Core::Ref<Engine::SceneObject> Prefab;
  Core::Ref<Engine::SceneObject> PreviewPrefab;
  std::vector<Core::Ref<Engine::SceneObject>> PrefabList;
  /// The owning table as an AvatarSetting; null for another kind of table.
  class AvatarSetting* OwnerSetting() const;
  REFLECT(AvatarData);
};

class CarModelSetting : public StoreSetting<CarModelSetting, CarModelData> {
 public:
  REFLECT(CarModelSetting);
};

class CarMaterialSetting : public StoreSetting<CarMaterialSetting, CarMaterialData> {
 public:
  REFLECT(CarMaterialSetting);
};

class DriverModelSetting : public StoreSetting<DriverModelSetting, DriverModelData> {
 public:
  REFLECT(DriverModelSetting);
};

class DriverMaterialSetting : public StoreSetting<DriverMaterialSetting, DriverMaterialData> {
 public:
  REFLECT(DriverMaterialSetting);
};

class DriverHatSetting : public StoreSetting<DriverHatSetting, DriverHatData> {
 public:
  REFLECT(DriverHatSetting);
};

class DriverGlassSetting : public StoreSetting<DriverGlassSetting, DriverGlassData> {
 public:
  REFLECT(DriverGlassSetting);
};

class AvatarSetting : public StoreSetting<AvatarSetting, AvatarData> {
 public:
  /// The template list of the item stored as the selection; empty when it names no item.
  std::vector<Core::Ref<Engine::SceneObject>> SelectedAvatarList();
  REFLECT(AvatarSetting);
};

/// Registers the store's item and table classes.
void RegisterStoreTypes();
