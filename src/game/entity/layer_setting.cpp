/*
 * Registers the seven integer fields of LayerSetting by name, with GameEntity as the base; there
 * is no other logic, and a new field needs its own line here.
 */
#include "game/entity/layer_setting.h"

#include "core/type_builder.h"

void Describe(Core::TypeBuilder<LayerSetting>& type) {
  type.Name("LayerSetting")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Player", &LayerSetting::Player)
      .Field("Item", &LayerSetting::Item)
      .Field("Road", &LayerSetting::Road)
      .Field("Cleaner", &LayerSetting::Cleaner)
      .Field("Rubbish", &LayerSetting::Rubbish)
      .Field("RubbishRecycle", &LayerSetting::RubbishRecycle)
      .Field("LevelObj", &LayerSetting::LevelObj);
}
