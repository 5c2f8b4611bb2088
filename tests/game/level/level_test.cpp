/*
 * Starts a small level repeatedly and checks the vehicles and diamond boxes it produces. The
 * fixture writes a one-row level table and two templates, then builds an inactive level object
 * with a land area and activates it when it is complete. Each test calls Init on that level and
 * reads the results from the shared GameManager or from the land area.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/scene/scene_object.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "game/flow/level_manager.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "gameplay/items/item_breakable_spawner.h"
#include "gameplay/play_scene.h"

namespace {

using Engine::SceneObject;

// A level of three vehicles on a land area with three diamond points, which its row fills with three diamond boxes.
class LevelTest : public testing::Test {
 protected:
  LevelTest() {
    const Testing::TemporaryFolder& folder = engine.DataFolder();
    // The ItemDiamond value of 3 matches the three diamond points made below. The tests expect
    // three boxes, so changing the row or the number of points means changing those expectations
    // too.
    folder.Write("content/Config/LevelData.csv", "ID,Value,Cost,ItemDiamond\n1,0,5,3\n");
    folder.Write("content/Items/Box.yaml", "components: [{class: ItemBreakableSpawner}]\n");
    // The names given for RenderTrans, SweeperTrans and StackList refer to the children at the end
    // of this template, so a child must be renamed in both places.
    folder.Write("content/Vehicles/Probe.yaml",
                 "components:\n"
                 "- class: Rigidbody\n"
                 "  useGravity: false\n"
                 "- class: BoxCollider\n"
                 "- class: Player\n"
                 "- class: PlayerState\n"
                 "- class: PlayerControlOmnidirectional\n"
                 "- class: PlayerMove\n"
                 "- class: PlayerBuff\n"
                 "- class: PlayerAi\n"
                 "- class: PlayerItem\n"
                 "- class: PlayerHealth\n"
                 "- class: PlayerRender\n"
                 "  RenderTrans: Renderer\n"
                 "  SweeperTrans: SweeperTrans\n"
                 "  StackList: Stack\n"
                 "children:\n"
                 "- name: Renderer\n"
                 "- name: SweeperTrans\n"
                 "  components: [{class: Rigidbody, isKinematic: true}]\n"
                 "- name: Stack\n"
                 "  components: [{class: StackList}]\n");
    // The play field has loaded the general settings already.
    GeneralSetting& general = GeneralSetting::Ins();
    general.PlayerTemplate = Engine::Resources::Load<Engine::Template>("Vehicles/Probe")->Root();
    general.ItemGetDiamondList = {Engine::Resources::Load<Engine::Template>("Items/Box")->Root()};

    SceneObject& levels = SceneObject::Create("Levels");
    manager = &levels.AddComponent<LevelManager>();
    SceneObject& levelObject = SceneObject::Create("Level");
    // The level is kept inactive until its land area, points and player count are assigned, so
    // that activation finds them all.
    levelObject.SetActive(false);
    level = &levelObject.AddComponent<::Level>();
    level->PlayerCount = 3;
    SceneObject& landObject = SceneObject::Create("Land");
    landObject.GetTransform().SetParent(&levelObject.GetTransform(), false);
    land = &landObject.AddComponent<LandArea>();
    for (int i = 0; i < 3; ++i) {
      SceneObject& point = SceneObject::Create("Point");
      point.GetTransform().SetParent(&landObject.GetTransform(), false);
      // The points lie at x = 0, 10 and 20, so no two boxes share a place.
      point.GetTransform().SetLocalPosition({float(10 * i), 0, 0});
      land->DiamondPoints.emplace_back(&point.GetTransform());
    }
    level->LandArea = land;
    levelObject.SetActive(true);
    manager->Level = level;
  }

  // Members are constructed in the order they are declared, so the engine must stay above the play
  // scene that takes it, and both exist before the constructor body writes its files.
  Testing::TestEngine engine;
  Testing::PlayScene play{engine};
  LevelManager* manager = nullptr;
  ::Level* level = nullptr;
  LandArea* land = nullptr;
};

TEST_F(LevelTest, EveryStartListsItsVehiclesAndDrawsThePlayerAmongThem) {
  std::set<int> drawn;
  // Twenty starts make a draw that varies show more than one index. If each of the three vehicles
  // were equally likely, the same one would come up every time with a chance of (1/3)^19.
  for (int start = 0; start < 20; ++start) {
    level->Init(1, false);
    // The list is taken again after each Init, and its size of 3 shows that the vehicles of the
    // start before are not kept in it.
    const std::vector<Core::Ref<Player>>& list = GameManager::Ins->PlayerList;
    ASSERT_EQ(list.size(), 3u);
    int players = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      ASSERT_TRUE(list[i]);
      EXPECT_EQ(list[i]->State->Index, int(i));
      if (list[i]->State->IsPlayer) {
        ++players;
        EXPECT_EQ(list[i].Get(), GameManager::Ins->Player.Get());
        drawn.insert(int(i));
      }
    }
    EXPECT_EQ(players, 1);
  }
  EXPECT_GT(drawn.size(), 1u);  // not always the first
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(LevelTest, TheSettlementCountsDiamondBoxesByTheirStep) {
  level->Init(1, false);
  ASSERT_EQ(land->ItemGetDiamondList.size(), 3u);
  // The lambda asks the land area afresh on each call, so the same check works after the flags
  // change and after a new Init.
  auto counts = [&] {
    return std::vector<int>{land->GetDiamondByStep1(), land->GetDiamondByStep2(), land->GetDiamondByStep3()};
  };
  EXPECT_EQ(counts(), (std::vector<int>{3, 0, 0}));
  // A box counts under its furthest step alone. Box 0 has the second flag and counts in step 2,
  // box 1 has both flags and counts in step 3 without also adding to step 2, and box 2 stays in
  // step 1, which gives 1, 1, 1.
  land->ItemGetDiamondList[0]->_step2 = true;  // cracked
  land->ItemGetDiamondList[1]->_step2 = true;  // and opened
  land->ItemGetDiamondList[1]->_step3 = true;
  EXPECT_EQ(counts(), (std::vector<int>{1, 1, 1}));

  // A new start of the level counts only its own boxes, all whole again.
  level->Init(1, false);
  EXPECT_EQ(land->ItemGetDiamondList.size(), 3u);
  EXPECT_EQ(counts(), (std::vector<int>{3, 0, 0}));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
