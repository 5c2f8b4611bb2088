/*
 * Moves a position along the running level's blocks by distance. Move asks the current lane for a
 * point; on overflow it books the part that fitted and enters the next block with the rest, which
 * calls Move again through EnterPath. Init has to run first, as it sizes the lane choices that the
 * other methods index.
 */
#include "game/level/path_follower.h"

#include "core/type_builder.h"
#include "game/flow/level_manager.h"
#include "game/level/level.h"

const std::vector<Core::Ref<LevelBlock>>& PathFollower::Blocks() {
  // A static empty list lets the function return a reference even without a level.
  static const std::vector<Core::Ref<LevelBlock>> none;
  const ::Level* level = LevelManager::Ins ? LevelManager::Ins->Level.Get() : nullptr;
  return level ? level->BlockInsList : none;
}

LevelBlock& PathFollower::CurrentBlock() const { return Core::Require(Blocks().at(size_t(BlockIndex)).Get()); }

LevelPath& PathFollower::CurrentPath() const {
  return Core::Require(CurrentBlock().PathList.at(size_t(BlockPathIndex())).Get());
}

void PathFollower::Init(TurnRangeTarget* owner) {
  Owner = owner;
  Finish = false;
  Distance = Factor = Length = 0;
  const ::Level* level = LevelManager::Ins ? LevelManager::Ins->Level.Get() : nullptr;
  // Sized by the templates but read by spawned block, so a spawned block without a matching entry
  // makes at() throw. The choices must exist before RefreshPathInfo sums the lanes.
  BlockPathIndexes.assign(level ? level->BlockList.size() : 0, 0);
  RefreshPathInfo();
  EnterBlock(0, 0);
}

void PathFollower::RefreshPathInfo() {
  Length = 0;
  const auto& blocks = Blocks();
  for (size_t i = 0; i < blocks.size(); ++i) Length += blocks[i]->PathList.at(size_t(BlockPathIndexes.at(i)))->Length;
}

bool PathFollower::EnterBlock(int index, float initDistance) {
  if (index >= int(Blocks().size())) {
    Finish = true;
    return false;
  }
  BlockIndex = index;
  EnterPath(initDistance);
  // EnterPath may have carried the rest over further short blocks, so the range comes from the
  // lane finally reached.
  if (Owner && !Owner->LimitTurnRange()) Owner->SetTurnRange(CurrentPath().TurnRange());
  return true;
}

void PathFollower::EnterPath(float initMoveDistance) {
  BlockDistance = 0;
  BlockFactor = 0;
  Move(initMoveDistance);
}

Core::Vector3 PathFollower::Move(float distance) {
  if (Finish) return CurrentPath().GetPositionByFactor(1);
  LanePoint point = CurrentPath().GetPositionByDistance(distance + BlockDistance);
  while (point.Overflow) {
    // Example with two lanes of 10 and 8 travelled: Move(5) overflows with rest 3, books 2 to
    // reach 10, then the next block books the 3, giving Distance 13 and BlockDistance 3.
    Distance += distance - point.Rest;
    BlockDistance += distance - point.Rest;
    if (!EnterBlock(BlockIndex + 1, point.Rest)) break;
    // The rest has moved into the new block; read the position reached there.
    distance = 0;
    point = CurrentPath().GetPositionByDistance(BlockDistance);
  }
  if (!point.Overflow) {
    Distance += distance;
    BlockDistance += distance;
  }
  RefreshFactor();
  return point.Position;
}

void PathFollower::RefreshFactor() {
  // A course or lane of no length has no share travelled.
  Factor = Length > 0 ? Distance / Length : 0;
  const float laneLength = CurrentPath().Length;
  BlockFactor = laneLength > 0 ? BlockDistance / laneLength : 0;
}

void PathFollower::SwitchPath(int blockIndex, int pathIndex) {
  int& chosen = BlockPathIndexes.at(size_t(blockIndex));
  if (chosen == pathIndex) return;
  chosen = pathIndex;
  // The distances stay as they are, and Factor keeps its old value until the next Move.
  if (blockIndex == BlockIndex && Owner) Owner->SetTurnRange(CurrentPath().TurnRange());
  RefreshPathInfo();
}

void Describe(Core::TypeBuilder<PathFollower>& type) {
  type.Name("PathFollower")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Length", &PathFollower::Length)
      .Field("BlockIndex", &PathFollower::BlockIndex)
      .Field("Finish", &PathFollower::Finish)
      .Field("Distance", &PathFollower::Distance)
      .Field("Factor", &PathFollower::Factor)
      .Field("BlockDistance", &PathFollower::BlockDistance)
      .Field("BlockFactor", &PathFollower::BlockFactor);
}
