#pragma once

// The one switch for everything a developer reaches and a player never sees: the debug dialog, the test buttons and
// the A/B choice panel. Off unless the program turns it on (its debug option). A `DebugOnly` component deactivates
// its object when it is created or enabled while the switch is off. Main thread only.

#include "game/entity/game_entity.h"

class DebugSurfaces {
 public:
  static bool Reachable() { return reachable_; }
  static void SetReachable(bool reachable) { reachable_ = reachable; }

 private:
  static inline bool reachable_ = false;
};

class DebugOnly : public GameEntity {
 public:
  void OnCreate() override;
  void OnEnable() override;

  REFLECT(DebugOnly);
};
