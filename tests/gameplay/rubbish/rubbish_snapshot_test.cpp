/*
 * Checks which rubbish pieces a save records, by giving each piece a distinct TemplateIndex and
 * reading those numbers back from the saved list. The fixture builds a player and a level with one
 * land area, and Lying adds pieces to that area's list. The test saves once with everything lying,
 * changes the state of some pieces, and saves again.
 */
#include <gtest/gtest.h>

#include "game/flow/level_manager.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/save/game_save_data.h"
#include "gameplay/play_scene.h"
#include "gameplay/rubbish/step_rubbish.h"

namespace {

using Engine::SceneObject;
using Testing::PlayScene;

class RubbishSnapshotTest : public testing::Test {
 protected:
  RubbishSnapshotTest() {
    player = &scene.MakePlayer();
    engine.Frames(1);
    SceneObject& managers = SceneObject::Create("Levels");
    LevelManager& levels = managers.AddComponent<LevelManager>();
    SceneObject& root = SceneObject::Create("Level");
    level = &root.AddComponent<Level>();
    SceneObject& landObject = SceneObject::Create("Land");
    landObject.GetTransform().SetParent(&root.GetTransform(), false);
    // The offset from the origin makes world and land-relative positions differ, so a save that
    // mixed them up would show.
    landObject.GetTransform().SetPosition({0, 0, 10});
    land = &landObject.AddComponent<LandArea>();
    level->LandArea = land;
    levels.Level = level;
  }

  Rubbish& Lying(const Core::Vector3& at, int look) {
    Rubbish& piece = scene.MakePiece(at, 1, 4);
    piece.TemplateIndex = look;
    // The parent changes after the piece was placed, and its world position is expected to stay as
    // it was.
    piece.SetParent(land->Trans);
    land->RubbishList.emplace_back(&piece);
    return piece;
  }

  std::vector<int> SavedLooks() {
    // Builds a fresh snapshot on each call, so the result reflects the pieces as they are now.
    GameSaveData::CreateSaveData();
    std::vector<int> looks;
    for (const RubbishSaveData& saved : GameSaveData::Data->SceneRubbishList) looks.push_back(saved.Prefab);
    return looks;
  }

  // Must stay above scene, whose initialiser uses it; members are initialised in the order of
  // declaration.
  Testing::TestEngine engine;
  PlayScene scene{engine};
  Player* player = nullptr;
  Level* level = nullptr;
  LandArea* land = nullptr;
};

TEST_F(RubbishSnapshotTest, SavesWhatLiesOrFliesAndLeavesOutWhatWasStackedRecycledOrFinished) {
  Rubbish& lying = Lying({20, 0, 30}, 1);
  Rubbish& flying = Lying({22, 0, 30}, 2);
  Rubbish& stacked = Lying({24, 0, 30}, 3);
  Rubbish& recycled = Lying({26, 0, 30}, 4);
  Lying({28, 0, 30}, 5);

  SceneObject& stagedObject = SceneObject::Create("Staged");
  stagedObject.SetLayer(PlayScene::RubbishLayer);
  stagedObject.AddComponent<Engine::BoxCollider>();
  StepRubbish& staged = stagedObject.AddComponent<StepRubbish>();
  staged.TemplateIndex = 6;
  staged.Init();
  staged.SetParent(land->Trans);
  land->RubbishList.emplace_back(&staged);
  // A member listed twice is saved once.
  land->RubbishList.emplace_back(&lying);

  EXPECT_EQ(SavedLooks(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

  // No frame runs from here to the second save, so this piece is still in flight then and has not
  // reached the stack.
  player->Render->OnRubbishEnter(&flying);
  player->Render->StackRubbish(stacked);
  land->RubbishList.emplace_back(&stacked);  // as a stacked look stays listed
  recycled.Owner().SetActive(false);
  staged.Active = false;
  ASSERT_EQ(player->Render->CacheRubbishList.size(), 1u);
  // Look 3 is stacked though still listed, 4 is inactive and 6 is finished; 2 stays because it is
  // only flying.
  EXPECT_EQ(SavedLooks(), (std::vector<int>{1, 2, 5}));

  // Positions are kept under the land area; the carried cost counts towards the coins owed.
  const RubbishSaveData& first = GameSaveData::Data->SceneRubbishList[0];
  // World (20, 0, 30) less the land's (0, 0, 10).
  EXPECT_EQ(first.Pos, (Core::Vector3{20, 0, 20}));
  // The 4 is the cost of the single stacked piece; the flying one, also worth 4, is saved as scene
  // rubbish instead.
  EXPECT_EQ(GameSaveData::Data->RemainMoney, GameSaveData::RemainMoneyOf(0, 4, 10, 5));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
