/*
 * Reads the starting points from the settings asset, answers 0 when the lookup throws
 * InvalidOperationError, and registers the asset's fields for reflection.
 */
#include "gameplay/player/player_setting.h"

int PlayerSetting::InitPointOrZero() {
  try {
    return Ins().InitPoint;
  } catch (const Core::InvalidOperationError&) {
    return 0;
  }
}

void Describe(Core::TypeBuilder<PlayerSetting>& type) {
  type.Name("PlayerSetting")
      .Module("Game")
      .Base<Engine::Asset>()
      .Field("InitPoint", &PlayerSetting::InitPoint)
      .Field("PlayerDatas", &PlayerSetting::PlayerDatas);
}
