#pragma once

// What a buff changes on the vehicle it acts on; the player implements it. A row class names an upgrade track
// (CapacityData, MoveSpeedData, ...); "putting back" a track's row sets the row of the player's own track level.

#include "core/type.h"

class UpgradeData;

class BuffTarget {
 public:
  virtual ~BuffTarget() = default;
  virtual void SetInvincible(bool invincible) = 0;
  virtual void AddSpeedMultiply(float change) = 0;
  /// Uses `row` as the state's row of that track until it is put back.
  virtual void SetUpgradeRow(const Core::Type& rowClass, UpgradeData* row) = 0;
  virtual void RefreshUpgradeRow(const Core::Type& rowClass) = 0;
  /// Rebuilds the brush; recomputes the actual move speed.
  virtual void RefreshSweeper() = 0;
  virtual void RefreshSpeed() = 0;
  /// Shows or hides the in-level display's max-capacity marker.
  virtual void ShowMaxCapacity(bool show) = 0;
};
