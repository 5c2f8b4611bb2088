#pragma once

// The rows of the config tables. Each table is also an upgrade track (see UpgradeInfo); a row's price is what moving
// on from it costs.

#include <string>

#include "core/delegate.h"
#include "core/type.h"

class UpgradeData : public Core::Object {
 public:
  int ID = 0;
  float Value = 0;

  /// Value rounded to the nearest integer, halves to even.
  int IntValue() const;
  virtual bool CanUpgrade() { return true; }
  /// Pays for moving on from this row; nothing here.
  virtual void Upgrade() {}
  /// Moves on without paying; nothing here.
  virtual void ForceUpgrade() {}

  REFLECT(UpgradeData);
};

/// A row with a coin and a diamond price; Upgrade charges both.
class CostUpgradeData : public UpgradeData {
 public:
  int CostCoin = 0;
  int CostDiamond = 0;

  /// The profile holds at least both prices (nothing is affordable without a profile).
  virtual bool Enough();
  /// Takes both prices from the profile and adds them to the player's cost tallies.
  bool CanUpgrade() override { return Enough(); }
  void Upgrade() override;

  REFLECT(CostUpgradeData);
};

class CapacityData : public CostUpgradeData {
 public:
  REFLECT(CapacityData);
};

class MoveSpeedData : public CostUpgradeData {
 public:
  REFLECT(MoveSpeedData);
};

class RotateSpeedData : public CostUpgradeData {
 public:
  float MoveSpeed = 0;
  float RequireSpeed = 0;
  REFLECT(RotateSpeedData);
};

class PickupRangeData : public CostUpgradeData {
 public:
  float ColliderScale = 0;
  float RequireSpeed = 0;
  REFLECT(PickupRangeData);
};

class IncomeData : public CostUpgradeData {
 public:
  /// Value is a percentage.
  float IncomeValue() const { return Value * 0.01f; }
  REFLECT(IncomeData);
};

class TransporterCapacityData : public CostUpgradeData {
 public:
  REFLECT(TransporterCapacityData);
};

class TransporterMoveSpeedData : public CostUpgradeData {
 public:
  REFLECT(TransporterMoveSpeedData);
};

/// The box table's row; an upgrade item may name it as its track.
class BoxData : public CostUpgradeData {
 public:
  float Scale = 0;
  /// Resource path of the box template.
  std::string Prefab;
  REFLECT(BoxData);
};
