#pragma once

// The player settings asset ("Setting/PlayerSetting").

#include <vector>

#include "game/entity/setting_base.h"
#include "gameplay/player/player.h"

class PlayerSetting : public SettingBase<PlayerSetting> {
 public:
  int InitPoint = 0;
  std::vector<PlayerData> PlayerDatas;

  /// InitPoint of the asset; 0 when there is none.
  static int InitPointOrZero();

  REFLECT(PlayerSetting);
};
