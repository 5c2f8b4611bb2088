/*
 * Checks which level buttons a strip of three map blocks shows, and how far the strip opens as
 * levels are unlocked. Build writes a level table and a ten-button block template, creates the
 * managers and then initialises the map. The tests jump to levels or change stored locks and read
 * back the block indices, the offset and the lock results. Levels count from 1 and areas from 0,
 * with ten levels to an area.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/scene/scene_object.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/level_manager.h"
#include "game/game_types.h"
#include "game/level/world_area.h"
#include "game/save/save_manager.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace {

using Engine::SceneObject;

class WorldAreaTest : public testing::Test {
 protected:
  // A level table of `rows` rows and a block of ten buttons, one unit apart.
  void Build(int rows) {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    const auto& folder = engine.DataFolder();
    folder.Write("content/Setting/ABTestSetting.yaml", "class: ABTestSetting\nGroupList: []\n");
    std::string table = "ID,Value\n";
    for (int i = 1; i <= rows; ++i) table += std::to_string(i) + ",0\n";
    folder.Write("content/Config/LevelData.csv", table);
    // Lock and LevelList refer to children by name, so the names B0 to B9 must match those written
    // in the second loop.
    std::string block = "components:\n  - class: WorldBlock\n    Lock: Lock\n    LevelList: [";
    for (int i = 0; i < 10; ++i) block += std::string(i ? ", " : "") + "B" + std::to_string(i);
    block += "]\nchildren:\n  - name: Lock\n";
    for (int i = 0; i < 10; ++i) {
      block += "  - {name: B" + std::to_string(i) + ", position: [" + std::to_string(i) +
               ", 0, 0], components: [{class: SceneLevelItem}]}\n";
    }
    folder.Write("content/World/Block.yaml", block);
    // The root is set once the files exist and before the managers are created and the block
    // template is loaded.
    Engine::Resources::SetRoot(folder.Path() + "/content");

    SceneObject& root = SceneObject::Create("Managers");
    root.AddComponent<SaveManager>();
    root.AddComponent<UpgradeManager>();
    root.AddComponent<LevelManager>();
    map = &SceneObject::Create("World").AddComponent<WorldArea>();
    map->BlockTemplate = Core::Ref<WorldBlock>(
        Engine::Resources::Load<Engine::Template>("World/Block")->Root()->GetComponent<WorldBlock>());
    map->BlockSize = {10, 0, 20};
    map->Init();
  }

  std::vector<int> Areas() const {
    std::vector<int> areas;
    for (const auto& block : map->BlockList) areas.push_back(block->Index);
    return areas;
  }
  void Unlock(int level) {
    // The lock is changed in the level's record, not on the map, so the refresh is needed for the
    // blocks to show it.
    LevelManager::Ins->GetInfo(level, false).Lock->SetValue(false);
    map->RefreshInfo();
  }

  Testing::TestEngine engine;
  WorldArea* map = nullptr;
};

TEST_F(WorldAreaTest, JumpsShowTheLevelsAreaWithinTheTable) {
  Build(95);
  // BlockCount is the index of the last area: (95 - 1) / 10 = 9, though there are ten areas.
  EXPECT_EQ(map->BlockCount, 9);
  EXPECT_EQ(Areas(), (std::vector<int>{0, 1, 2}));

  // Level 25 belongs to area (25 - 1) / 10 = 2 and is the fifth button there. That button, B4,
  // sits at x = 4, so the strip is offset by -4.
  SceneLevelItem* button = map->JumpToLevel(25);
  EXPECT_EQ(Areas(), (std::vector<int>{2, 3, 4}));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->LevelIndex, 25);
  EXPECT_EQ(button->Owner().GetTransform().Parent(), &map->BlockList[0]->GetTransform());
  EXPECT_EQ(map->Offset, (Core::Vector3{-4, 0, 0}));

  // Levels 10 and 11 lie on either side of an area border: 9 / 10 gives 0 and 10 / 10 gives 1.
  map->JumpToLevel(10);
  EXPECT_EQ(map->Index, 0);
  map->JumpToLevel(11);
  EXPECT_EQ(map->Index, 1);

  // Above the table: the last level, in the last area the three blocks can reach.
  button = map->JumpToLevel(500);
  EXPECT_EQ(Areas(), (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(button->LevelIndex, 95);
  const WorldBlock& last = *map->BlockList[2];
  // The third block covers levels 91 to 100, so slot 4 is level 95 and the slots after it have no
  // row and are hidden.
  EXPECT_TRUE(last.LevelList[4]->Owner().ActiveSelf());   // level 95
  EXPECT_FALSE(last.LevelList[5]->Owner().ActiveSelf());  // level 96
}

TEST_F(WorldAreaTest, TheStripIsDraggedAsDeepAsTheUnlockedBlocks) {
  Build(95);
  EXPECT_EQ(map->LockNextBlock(), 1);
  // Levels 11 and 21 are the first of the second and third blocks, and unlocking each one moves
  // the result on by one.
  Unlock(11);
  EXPECT_EQ(map->LockNextBlock(), 2);
  Unlock(21);
  EXPECT_EQ(map->LockNextBlock(), 3);
}

TEST_F(WorldAreaTest, AShortTableKeepsTheFirstAreaAndLocksBlocksBeyondIt) {
  Build(15);
  EXPECT_EQ(map->BlockCount, 1);
  // With 15 rows the last area is 1, too few to fill three blocks, so the first area stays at 0
  // whatever the jump asks for.
  map->JumpToAreaIndex(5);
  EXPECT_EQ(map->Index, 0);
  map->JumpToLevel(15);
  EXPECT_EQ(map->Index, 0);

  Unlock(1);
  Unlock(11);
  EXPECT_FALSE(map->BlockList[1]->IsLock());
  EXPECT_TRUE(map->BlockList[2]->IsLock());  // levels 21 to 30 are all beyond the table
  EXPECT_EQ(map->LockNextBlock(), 2);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
