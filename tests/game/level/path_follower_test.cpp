/*
 * Moves a follower along courses of straight lanes and checks its position, block, factors and
 * turn range. The fixture links a level manager to an empty level, and each test appends blocks
 * before calling Init on the follower. Each Move adds a distance to the follower's running total
 * and returns the resulting point, while the steering stub records the range it is given.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "game/flow/level_manager.h"
#include "game/game_types.h"
#include "game/level/level.h"
#include "game/level/path_follower.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace {

using Engine::SceneObject;

class Steering : public TurnRangeTarget {
 public:
  bool LimitTurnRange() const override { return limit; }
  void SetTurnRange(Core::Vector2 value) override { range = value; }
  bool limit = false;
  Core::Vector2 range;
};

class PathFollowerTest : public testing::Test {
 protected:
  PathFollowerTest() {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    levels = &SceneObject::Create("Levels").AddComponent<LevelManager>();
    level = &SceneObject::Create("Level").AddComponent<Level>();
    levels->Level = Core::Ref<Level>(level);
  }

  // A block with one straight lane from `from` to `to`.
  void AddBlock(Core::Vector3 from, Core::Vector3 to, float width) {
    SceneObject& block = SceneObject::Create("Block");
    SceneObject& start = SceneObject::Create("Start");
    SceneObject& end = SceneObject::Create("End");
    start.GetTransform().SetPosition(from);
    end.GetTransform().SetPosition(to);
    LevelPathLine& lane = block.AddComponent<LevelPathLine>();
    lane.Start = &start.GetTransform();
    lane.End = &end.GetTransform();
    lane.Width = width;
    LevelBlock& course = block.AddComponent<LevelBlock>();
    course.PathList.emplace_back(&lane);
    // Init comes after the lane is in PathList, so the block has its lane when it prepares itself.
    course.Init();
    // The block goes into both lists, and a test that starts a new course clears both together so
    // that they stay in step.
    level->BlockList.emplace_back(&course);
    level->BlockInsList.emplace_back(&course);
  }

  Testing::TestEngine engine;
  LevelManager* levels = nullptr;
  Level* level = nullptr;
  Steering steering;
};

TEST_F(PathFollowerTest, ADistanceCarriesIntoTheNextBlockAndStopsAtTheCourseEnd) {
  AddBlock({0, 0, 0}, {0, 0, 10}, 4);
  AddBlock({0, 0, 10}, {0, 0, 20}, 6);
  PathFollower& follower = SceneObject::Create("Player").AddComponent<PathFollower>();
  follower.Init(&steering);
  EXPECT_EQ(follower.Length, 20);
  // The range is half the lane width to each side, so a width of 4 gives -2 to 2.
  EXPECT_EQ(steering.range, (Core::Vector2{-2, 2}));
  EXPECT_EQ(follower.Move(0), Core::Vector3::zero);
  EXPECT_EQ(follower.Distance, 0);

  // The first block takes 10 of the 12 units, and the remaining 2 become the distance within block
  // 1. Its width of 6 widens the range to -3 to 3.
  EXPECT_EQ(follower.Move(12), (Core::Vector3{0, 0, 12}));
  EXPECT_EQ(follower.BlockIndex, 1);
  EXPECT_EQ(follower.BlockDistance, 2);
  EXPECT_EQ(steering.range, (Core::Vector2{-3, 3}));

  // 12 + 13 would be 25, which is held at the course length of 20, and a further Move stays there.
  EXPECT_EQ(follower.Move(13), (Core::Vector3{0, 0, 20}));
  EXPECT_TRUE(follower.Finish);
  EXPECT_EQ(follower.Distance, 20);
  EXPECT_EQ(follower.Move(5), (Core::Vector3{0, 0, 20}));
  EXPECT_EQ(follower.Distance, 20);

  // A kept turn range survives entering a block.
  steering.limit = true;
  steering.range = {-1, 1};
  follower.Init(&steering);
  // Block 1 is 6 wide and would set -3 to 3 here if the limit were not on.
  follower.Move(10);
  EXPECT_EQ(follower.BlockIndex, 1);
  EXPECT_EQ(steering.range, (Core::Vector2{-1, 1}));
}

// A lane whose two points coincide is passed at once, never a position or factor that is not a number.
TEST_F(PathFollowerTest, ALaneOfNoLengthIsPassedWithoutLeavingTheCourse) {
  AddBlock({0, 0, 0}, {0, 0, 10}, 4);
  AddBlock({0, 0, 10}, {0, 0, 10}, 4);
  AddBlock({0, 0, 10}, {0, 0, 20}, 4);
  PathFollower& follower = SceneObject::Create("Player").AddComponent<PathFollower>();
  follower.Init(&steering);
  // The 10 units end exactly where block 0 does, and block 1 has no length to use up, so the
  // follower lands at the start of block 2. Half of the 20 units are done, hence a factor of 0.5.
  EXPECT_EQ(follower.Move(10), (Core::Vector3{0, 0, 10}));
  EXPECT_EQ(follower.BlockIndex, 2);
  EXPECT_EQ(follower.BlockDistance, 0);
  EXPECT_FLOAT_EQ(follower.Factor, 0.5f);
  EXPECT_EQ(follower.BlockFactor, 0);
  EXPECT_EQ(follower.Move(4), (Core::Vector3{0, 0, 14}));

  // A course made only of such a lane ends at its point.
  level->BlockInsList.clear();
  level->BlockList.clear();
  AddBlock({0, 0, 5}, {0, 0, 5}, 4);
  // Init is called again on the same follower, which must drop its old distance of 14 and finish
  // at once on a course of length 0.
  follower.Init(&steering);
  EXPECT_TRUE(follower.Finish);
  EXPECT_EQ(follower.Move(3), (Core::Vector3{0, 0, 5}));
  EXPECT_EQ(follower.Factor, 0);
}

}  // namespace
