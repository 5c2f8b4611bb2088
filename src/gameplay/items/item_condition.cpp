/*
 * Decides whether a touching object meets a condition. A subclass picks the two numbers, and the
 * shared CheckValue applies the configured comparison to them.
 */
#include "gameplay/items/item_condition.h"

#include <cmath>

#include "gameplay/player/player.h"
#include "gameplay/player/player_state.h"

bool ItemCondition::CheckValue(float value, float compareValue, CompareType type) {
  switch (type) {
    case CompareType::Greater: return value > compareValue;
    case CompareType::GreaterEqual: return value >= compareValue;
    case CompareType::Equal: return std::fabs(value - compareValue) < 1e-6f;
    case CompareType::LessEqual: return value <= compareValue;
    case CompareType::Less: return value < compareValue;
  }
  return false;
}

bool PlayerRankCondition::CheckCondition(Core::Object* target) {
  auto* player = dynamic_cast<Player*>(target);
  // The cast also gives null for a null target, so anything but a player fails the condition.
  if (!player) return false;
  // Type LessEqual with Rank 3 lets ranks up to 3 pass.
  return CheckValue(float(player->State->Rank), float(Rank), Type);
}

void Describe(Core::TypeBuilder<ItemCondition>& type) { type.Name("ItemCondition").Module("Game"); }
void Describe(Core::TypeBuilder<PlayerRankCondition>& type) {
  type.Name("PlayerRankCondition")
      .Module("Game")
      .Base<ItemCondition>()
      .Field("Type", &PlayerRankCondition::Type)
      .Field("Rank", &PlayerRankCondition::Rank);
}
