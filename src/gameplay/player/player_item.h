#pragma once

// The super-item spawners and their shared pacing timer. While the user's player roams the land area in Gaming, away
// from the truck and before the level's last star, each spawner counts toward offering a super item, and the timer
// keeps the minimum interval between two offers (it starts full, so the first offer of a level need not wait).

#include <memory>
#include <vector>

#include "gameplay/items/item_spawner.h"
#include "gameplay/player/player_base.h"

class PlayerItem : public PlayerBase {
 public:
  /// Minimum seconds between two super-item offers.
  float Interval = 30;
  /// Seconds before a spawned super item opens its offer.
  float ShowUIDelay = 0;
  float TransporterSafeRange = 0;
  std::vector<std::shared_ptr<ItemSpawner>> ItemSpawnerList;
  float _intervalTimer = 0;

  void InitComponent() override;
  void OnFrame() override;
  bool CheckInTransporterSafeRange() const;
  bool CheckInterval() const { return Interval <= _intervalTimer; }
  void ClearIntervalTimer() { _intervalTimer = 0; }
  void IntervalTimer() { _intervalTimer += DeltaTime(); }

  REFLECT(PlayerItem);
};
