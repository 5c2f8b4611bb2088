#pragma once

// The level clock: real seconds since the application started, both -1 while a level is set up.

#include "game/entity/game_entity.h"

class GameState : public GameEntity {
 public:
  float StartTime = -1;
  float EndTime = -1;

  /// Now minus StartTime while the level runs (StartTime > EndTime), else EndTime minus StartTime. It runs on while
  /// a fullscreen advertisement pauses the game.
  float TotalTime() const;
  void Init() { StartTime = EndTime = -1; }

  REFLECT(GameState);
};
