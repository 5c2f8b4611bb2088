#pragma once

// Follows the running level's course for one vehicle: the lane chosen in every block, the distance travelled, and the
// world position a distance reaches, carrying what is left at a lane's end into the next block. Past the last block
// Finish is set and stays set until the next Init.

#include <vector>

#include "core/maths/vector2.h"
#include "game/level/level_block.h"

/// What the follower steers on its owner: the sideways range of the lane it is on.
class TurnRangeTarget {
 public:
  virtual ~TurnRangeTarget() = default;
  /// The owner keeps its own range when entering a block.
  virtual bool LimitTurnRange() const = 0;
  virtual void SetTurnRange(Core::Vector2 range) = 0;
};

class PathFollower : public GameEntity {
 public:
  TurnRangeTarget* Owner = nullptr;
  float Length = 0;
  int BlockIndex = 0;
  bool Finish = false;
  float Distance = 0;
  float Factor = 0;
  std::vector<int> BlockPathIndexes;
  float BlockDistance = 0;
  float BlockFactor = 0;

  LevelBlock& CurrentBlock() const;
  int BlockPathIndex() const { return BlockPathIndexes.at(size_t(BlockIndex)); }
  LevelPath& CurrentPath() const;

  void Init(TurnRangeTarget* owner);
  void RefreshPathInfo();
  bool EnterBlock(int index, float initDistance);
  virtual void EnterPath(float initMoveDistance);
  Core::Vector3 Move(float distance);
  /// Factor and BlockFactor; 0 for a course or lane of no length.
  void RefreshFactor();
  void SwitchPath(int blockIndex, int pathIndex);

  REFLECT(PathFollower);

 private:
  static const std::vector<Core::Ref<LevelBlock>>& Blocks();
};
