#pragma once

// The super-item spawners and their shared pacing timer.

#include "gameplay/player/player_base.h"

class PlayerItem : public PlayerBase {
 public:
  /// Minimum seconds between two super-item offers.
  float Interval = 30;
  float ShowUIDelay = 0;
  float TransporterSafeRange = 0;
  float _intervalTimer = 0;

  void InitComponent() override { _intervalTimer = Interval; }
  bool CheckInterval() const { return Interval <= _intervalTimer; }
  void ClearIntervalTimer() { _intervalTimer = 0; }
  void IntervalTimer() { _intervalTimer += DeltaTime(); }

  REFLECT(PlayerItem);
};
