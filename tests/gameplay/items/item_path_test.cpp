#include <gtest/gtest.h>

#include "game/flow/level_manager.h"
#include "game/level/level.h"
#include "gameplay/items/item_path.h"
#include "gameplay/play_scene.h"

namespace {

using Engine::SceneObject;

// A course of two blocks built before the player: block 0 has a main lane 4 wide and a side lane 8 wide, block 1 one
// lane 6 wide; each lane runs 10 along +z.
class ItemPathTest : public testing::Test {
 protected:
  ItemPathTest() {
    LevelManager& levels = SceneObject::Create("Levels").AddComponent<LevelManager>();
    level = &SceneObject::Create("Level").AddComponent<Level>();
    levels.Level = Core::Ref<Level>(level);
    blocks[0] = &AddBlock(0, {4, 8});
    blocks[1] = &AddBlock(10, {6});
  }

  LevelBlock& AddBlock(float z, std::initializer_list<float> widths) {
    SceneObject& object = SceneObject::Create("Block");
    object.GetTransform().SetParent(&level->GetTransform(), false);
    LevelBlock& block = object.AddComponent<LevelBlock>();
    float x = 0;
    for (float width : widths) {
      SceneObject& lane = SceneObject::Create("Lane");
      lane.GetTransform().SetParent(&object.GetTransform(), false);
      SceneObject& start = SceneObject::Create("Start");
      SceneObject& end = SceneObject::Create("End");
      start.GetTransform().SetPosition({x, 0, z});
      end.GetTransform().SetPosition({x, 0, z + 10});
      LevelPathLine& line = lane.AddComponent<LevelPathLine>();
      line.Start = &start.GetTransform();
      line.End = &end.GetTransform();
      line.Width = width;
      block.PathList.emplace_back(&line);
      x += 10;
    }
    block.Init();
    level->BlockList.emplace_back(&block);
    level->BlockInsList.emplace_back(&block);
    return block;
  }

  ItemPath& MakeSwitch(LevelBlock& block) {
    SceneObject& object = SceneObject::Create("Switch");
    object.GetTransform().SetParent(&block.GetTransform(), false);
    ItemPath& item = object.AddComponent<ItemPath>();
    item.EffectMode = ItemEffectMode::UnLimit;
    item.DeSpawnMode = ItemDeSpawnMode::None;
    return item;
  }

  Testing::TestEngine engine;
  Testing::PlayScene scene{engine};
  Level* level = nullptr;
  LevelBlock* blocks[2] = {};
};

TEST_F(ItemPathTest, ThePlayerFollowsTheCourseAndSwitchesSteerItsLane) {
  Player& player = scene.MakePlayer();
  PathFollower* follower = player.Move->PathFollower.Get();
  ASSERT_TRUE(follower);
  EXPECT_EQ(player.Owner().GetComponent<PathFollower>(), follower);
  EXPECT_EQ(follower->Owner, static_cast<TurnRangeTarget*>(&player));
  EXPECT_EQ(follower->Length, 20);
  EXPECT_EQ(player.State->TurnRange, (Core::Vector2{-2, 2}));

  // A switch finds its block; switching lane 1 of the current block takes that lane's width at once.
  ItemPath& side = MakeSwitch(*blocks[0]);
  side.SwitchPath = true;
  side.SwitchPathIndex = 1;
  side.Init();
  EXPECT_EQ(side.Block.Get(), blocks[0]);
  EXPECT_EQ(side.BlockIndex, 0);
  side.OnEnter(&player);
  EXPECT_EQ(follower->BlockPathIndex(), 1);
  EXPECT_EQ(player.State->TurnRange, (Core::Vector2{-4, 4}));
  EXPECT_EQ(player.Move->MovePath(5), (Core::Vector3{10, 0, 5}));

  // A limiting switch sets its own range, which entering the next block keeps.
  ItemPath& narrow = MakeSwitch(*blocks[0]);
  narrow.LimitRange = true;
  narrow.Range = {-1, 0.5f};
  narrow.Init();
  narrow.OnEnter(&player);
  EXPECT_TRUE(player.State->LimitTurnRange);
  EXPECT_EQ(player.Move->MovePath(7), (Core::Vector3{0, 0, 12}));
  EXPECT_EQ(follower->BlockIndex, 1);
  EXPECT_EQ(player.State->TurnRange, (Core::Vector2{-1, 0.5f}));

  // Without LimitRange the range is the current lane's width again.
  ItemPath& open = MakeSwitch(*blocks[1]);
  open.Init();
  EXPECT_EQ(open.BlockIndex, 1);
  open.OnEnter(&player);
  EXPECT_FALSE(player.State->LimitTurnRange);
  EXPECT_EQ(player.State->TurnRange, (Core::Vector2{-3, 3}));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
