#pragma once

// A phase of the level, a component on the game manager's phase object. The manager enters one handler at a time
// (Enter), runs its UpdateImpl every frame and calls Exit when the next phase is entered. Only the manager calls them.

#include "game/entity/game_entity.h"
#include "game/flow/game_phase_type.h"

class GamePhaseHandler : public GameEntityOf<GamePhaseHandler> {
 public:
  virtual GamePhaseType Type() const = 0;
  virtual void Enter(const EventArgs& args) { (void)args; }
  virtual void UpdateImpl() {}
  virtual void Exit() {}

  REFLECT(GamePhaseHandler);
};
