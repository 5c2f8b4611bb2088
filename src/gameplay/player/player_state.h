#pragma once

// What a player is and has in the current level: health, points, the movement switches, counts and coin tallies,
// the star record, and the cached rows of its upgrade tracks. InitComponent resets it at every level start; the rows
// follow the Upgrade event (the capacity row last) and buffs may put other rows in for their duration.

#include <vector>

#include "core/maths/vector2.h"
#include "game/config/upgrade_data.h"
#include "gameplay/player/brush_data.h"
#include "gameplay/player/player_base.h"

class PlayerState : public PlayerBase {
 public:
  int Index = 0;
  bool IsPlayer = false;
  int Hp = 0;
  int Point = 0;
  int Rank = -1;
  bool PointChanged = false;
  bool EnableRun = false;
  bool EnableInput = false;
  bool KeepDirection = false;
  bool LimitTurnRange = false;
  Core::Vector2 TurnRange;
  bool IsInvincible = false;
  float SpeedMultiply = 1;
  float EndlessRewardRate = 1;
  /// Pieces stacked in this level, at most the level's last recycle target.
  int RecycleCount = 0;
  bool AchieveRequireSpeed = true;
  float RequireSpeed = 0;
  int GainCoin = 0;
  int CostCoin = 0;
  int GainDiamond = 0;
  int CostDiamond = 0;
  bool EnableTransporter = false;
  bool InUpgradeArea = true;
  std::vector<bool> GetStar;
  int RewardRate = 1;
  int _cacheCoin = 0;

  // Rows of the tracks, owned by their tables (kept for the run).
  ::CapacityData* CapacityData = nullptr;
  ::MoveSpeedData* MoveSpeedData = nullptr;
  ::RotateSpeedData* RotateSpeedData = nullptr;
  ::BrushData* BrushData = nullptr;
  ::PickupRangeData* PickupRangeData = nullptr;
  /// Taken at level start and on the Upgrade event; the income buff puts in another.
  ::IncomeData* IncomeData = nullptr;

  /// The current level's ascending recycle targets; empty without a level.
  const std::vector<int>& RecycleTarget() const;
  /// Targets that RecycleCount has reached.
  int Star() const;
  bool FullStar() const;
  /// The car-unlock track's current row brings its own vehicle.
  bool EnableAvatar() const;

  void InitComponent() override;
  void RefreshCapacityData();
  void RefreshMoveSpeedData();
  void RefreshRotateSpeedData();
  void RefreshBrushData();
  void RefreshPickupRangeData();
  void RefreshIncomeData();
  /// Sends GetStar1..3 for each target reached and not yet sent, in order.
  void UpdateStar();
  /// Adds diff to Point, never below 0.
  void ChangePoint(int diff);
  /// Keeps the profile's coins, to be given back by RestoreSave when the level is lost.
  void CacheSave();
  void RestoreSave();

  REFLECT(PlayerState);
};
