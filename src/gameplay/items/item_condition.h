#pragma once

// A condition that must hold for an item to take effect.

#include "core/type_builder.h"
#include "gameplay/items/item_types.h"

class ItemCondition : public Core::Object {
 public:
  /// `target` is the touching object's target component, or null.
  virtual bool CheckCondition(Core::Object* target) = 0;
  /// Equal means within 1e-6; any other type than the five gives false.
  static bool CheckValue(float value, float compareValue, CompareType type);
  REFLECT(ItemCondition);
};

/// Compares the player's rank with Rank.
class PlayerRankCondition : public ItemCondition {
 public:
  CompareType Type = CompareType::Greater;
  int Rank = 0;
  bool CheckCondition(Core::Object* target) override;
  REFLECT(PlayerRankCondition);
};
