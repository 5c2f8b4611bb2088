#pragma once

// A lane switch of the course: on contact it sets the player's input, speed factor, turn range and direction lock,
// switches the follower's path in the block it stands in, and may slide the visual back to the lane's centre. Without
// LimitRange the turn range becomes the width of the follower's current lane.

#include "core/maths/vector2.h"
#include "gameplay/items/item_base.h"

class LevelBlock;
class Player;

class ItemPath : public ItemBaseOf<Player> {
 public:
  bool SwitchPath = false;
  int SwitchPathIndex = 0;
  bool LimitRange = false;
  /// Lateral offsets, min and max.
  Core::Vector2 Range;
  bool KeepDirection = false;
  bool GoToCenter = false;
  float GoToCenterDuration = 0.5f;
  bool EnableInput = true;
  bool ChangeSpeed = false;
  float SpeedMultiply = 1;
  /// Set by Init: the nearest block among the item's parents and its index in the running level's spawned blocks
  /// (null and -1 outside a block).
  Core::Ref<LevelBlock> Block;
  int BlockIndex = -1;

  void Init() override;
  void OnTargetEffect(Player* player) override;

  REFLECT(ItemPath);
};
