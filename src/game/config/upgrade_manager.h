#pragma once

// The scene manager through which all code reaches the config tables and their upgrade tracks.

#include "game/entity/game_entity.h"

class UpgradeManager : public GameEntityOf<UpgradeManager> {
 public:
  REFLECT(UpgradeManager);
};
