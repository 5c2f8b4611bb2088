/*
 * Describes the cosmetic item and table classes to the reflection system and registers them. Items
 * are described in a chain, from a concrete class through AvatarStoreData to StoreData, so a class
 * here names just the fields it adds. Tables are described by one macro, and RegisterStoreTypes
 * then touches the types one by one.
 */
#include "ui/store/store_tables.h"

#include "core/type_builder.h"

// The cast runs from the interface to the concrete table, so it gives null both for another table
// class and for an item whose Setting is not yet set.
AvatarSetting* AvatarData::OwnerSetting() const { return dynamic_cast<AvatarSetting*>(Setting); }

std::vector<Core::Ref<Engine::SceneObject>> AvatarSetting::SelectedAvatarList() {
  // Find is used instead of CurrentSelectData because that one would store "Default" when the key
  // names no item; here the stored selection stays as it is.
  if (const AvatarData* item = Find(SelectKey())) return item->PrefabList;
  return {};
}

// Adds no field of its own; it is the link through which the classes below reach StoreData's Key,
// Icon and prices.
void Describe(Core::TypeBuilder<AvatarStoreData>& type) {
  type.Name("AvatarStoreData").Module("Game").Base<StoreData>();
}
void Describe(Core::TypeBuilder<CarModelData>& type) {
  type.Name("CarModelData").Module("Game").Base<AvatarStoreData>().Field("Prefab", &CarModelData::Prefab);
}
void Describe(Core::TypeBuilder<CarMaterialData>& type) {
  type.Name("CarMaterialData").Module("Game").Base<AvatarStoreData>().Field("Material", &CarMaterialData::Material);
}
void Describe(Core::TypeBuilder<DriverModelData>& type) {
  type.Name("DriverModelData").Module("Game").Base<AvatarStoreData>().Field("Prefab", &DriverModelData::Prefab);
}
void Describe(Core::TypeBuilder<DriverMaterialData>& type) {
  type.Name("DriverMaterialData")
      .Module("Game")
      .Base<AvatarStoreData>()
      .Field("Material", &DriverMaterialData::Material);
}
void Describe(Core::TypeBuilder<DriverHatData>& type) {
  type.Name("DriverHatData").Module("Game").Base<AvatarStoreData>().Field("Prefab", &DriverHatData::Prefab);
}
void Describe(Core::TypeBuilder<DriverGlassData>& type) {
  type.Name("DriverGlassData").Module("Game").Base<AvatarStoreData>().Field("Prefab", &DriverGlassData::Prefab);
}
void Describe(Core::TypeBuilder<AvatarData>& type) {
  type.Name("AvatarData")
      .Module("Game")
      .Base<AvatarStoreData>()
      .Field("Prefab", &AvatarData::Prefab)
      .Field("PreviewPrefab", &AvatarData::PreviewPrefab)
      .Field("PrefabList", &AvatarData::PrefabList);
}

// The tables differ only in their classes; each describes its list under the one field name.
#define DESCRIBE_STORE_SETTING(Setting)                                                             \
  void Describe(Core::TypeBuilder<Setting>& type) {                                                 \
    type.Name(#Setting).Module("Game").Base<Engine::Asset>().Field("DataList", &Setting::DataList); \
  }
// The class name serves both as the type and, turned into text, as the described name: this line
// describes "CarModelSetting" with the DataList it inherits from StoreSetting.
DESCRIBE_STORE_SETTING(CarModelSetting)
DESCRIBE_STORE_SETTING(CarMaterialSetting)
DESCRIBE_STORE_SETTING(DriverModelSetting)
DESCRIBE_STORE_SETTING(DriverMaterialSetting)
DESCRIBE_STORE_SETTING(DriverHatSetting)
DESCRIBE_STORE_SETTING(DriverGlassSetting)
DESCRIBE_STORE_SETTING(AvatarSetting)
#undef DESCRIBE_STORE_SETTING

void RegisterStoreTypes() {
  // Base classes come before the classes built on them, and items before tables. A class added to
  // the described ones above needs its own line here too.
  Core::Type::Of<StoreData>();
  Core::Type::Of<AvatarStoreData>();
  Core::Type::Of<CarModelData>();
  Core::Type::Of<CarMaterialData>();
  Core::Type::Of<DriverModelData>();
  Core::Type::Of<DriverMaterialData>();
  Core::Type::Of<DriverHatData>();
  Core::Type::Of<DriverGlassData>();
  Core::Type::Of<AvatarData>();
  Core::Type::Of<CarModelSetting>();
  Core::Type::Of<CarMaterialSetting>();
  Core::Type::Of<DriverModelSetting>();
  Core::Type::Of<DriverMaterialSetting>();
  Core::Type::Of<DriverHatSetting>();
  Core::Type::Of<DriverGlassSetting>();
  Core::Type::Of<AvatarSetting>();
}
