#pragma once

// The player's timed effects.

#include "gameplay/player/player_base.h"

class PlayerBuff : public PlayerBase {
 public:
  REFLECT(PlayerBuff);
};
