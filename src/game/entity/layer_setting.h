#pragma once

// The layer masks of the game scene, designer values. Rubbish lies on Rubbish and flies to the bin on
// RubbishRecycle; the brush tests Rubbish.

#include "game/entity/game_entity.h"

class LayerSetting : public GameEntityOf<LayerSetting> {
 public:
  int Player = 0;
  int Item = 0;
  int Road = 0;
  int Cleaner = 0;
  int Rubbish = 0;
  int RubbishRecycle = 0;
  int LevelObj = 0;
  REFLECT(LayerSetting);
};
