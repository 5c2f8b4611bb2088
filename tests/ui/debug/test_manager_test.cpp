/*
 * Runs the debug tools against a level that is really being played: skipping to the next level,
 * editing the profile through the dialog's input field, and planting flowers until the level is
 * won. The tests share one pattern: they build the level scene, wait 2.5 seconds until play has
 * begun, call the tool directly, and let time pass for the loading or winning it sets off. They
 * then read the phase, the save and the level. The last test stands apart and checks the frame
 * rate label with fixed frame times.
 */
#include "ui/debug/test_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_mesh_label.h"
#include "game/level/level.h"
#include "game/level/level_area_data.h"
#include "game/save/game_save_data.h"
#include "ui/debug/debug_dialog.h"
#include "ui/debug/fps_control.h"
#include "ui/flow/level_flow_scene.h"

namespace {

using Engine::SceneObject;
using Testing::LevelFlowScene;

// The next level goes through the loading routine: the snapshot of the level left is dropped, and play goes on in
// the next level with fresh rubbish under the display (not stuck in Ready with an empty field and no window).
TEST(TestManagerTest, NextLevelLoadsTheNextLevelFromItsStart) {
  Testing::TestEngine engine;
  LevelFlowScene scene(engine);
  TestManager& tools = SceneObject::Create("Tools").AddComponent<TestManager>();
  engine.Seconds(2.5);
  ASSERT_EQ(scene.game->GamePhase, GamePhaseType::Gaming);
  // Plants a snapshot of the level being left. Its content does not matter, only that the file
  // exists, so that its removal can be seen.
  std::ofstream(GameSaveData::SavePath()) << "{}";
  tools.NextLevel();
  EXPECT_FALSE(std::filesystem::exists(GameSaveData::SavePath()));
  EXPECT_EQ(scene.save->LevelIndex.Value(), 2);
  // The saved level changes at once, but loading takes time; after these 4 seconds the level
  // itself, its 100 pieces and the display must be there.
  engine.Seconds(4);
  EXPECT_EQ(scene.game->GamePhase, GamePhaseType::Gaming);
  EXPECT_EQ(scene.controller->Current(), scene.hud);
  EXPECT_EQ(scene.levels->Level->LevelIndex, 2);
  EXPECT_EQ(scene.Pieces(), 100);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// The text typed, the dialog's method to call, given as a pointer to member, and the level, coins
// and diamonds expected afterwards.
struct DialogCase {
  const char* text;
  void (DebugDialog::*operation)();
  int level, coin, diamond;
};

class DebugDialogTest : public testing::TestWithParam<DialogCase> {};

// The profile starts at level 1 with 100 coins and 10 diamonds; only whole numbers act, a level only from 1.
TEST_P(DebugDialogTest, ActsOnWholeNumbersOnly) {
  const DialogCase& c = GetParam();
  Testing::TestEngine engine;
  LevelFlowScene scene(engine);
  engine.Seconds(2.5);
  // Set after the level has started, so that the expected sums begin from exactly 100 and 10.
  scene.save->Coin.SetValue(100);
  scene.save->Diamond.SetValue(10);
  SceneObject& object = SceneObject::Create("Dialog");
  Engine::InputField& field = object.AddComponent<Engine::InputField>();
  DebugDialog& dialog = object.AddComponent<DebugDialog>();
  // The field is linked by hand, as the dialog is built here without its template.
  dialog.inputField = &field;
  field.SetText(c.text);
  (dialog.*c.operation)();
  // Gives a level change time to finish. The cases that change nothing wait as well, which shows
  // that play simply went on.
  engine.Seconds(4);
  EXPECT_EQ(scene.save->LevelIndex.Value(), c.level);
  EXPECT_EQ(scene.levels->Level->LevelIndex, c.level);
  EXPECT_EQ(scene.save->Coin.Value(), c.coin);
  EXPECT_EQ(scene.save->Diamond.Value(), c.diamond);
  EXPECT_EQ(scene.game->GamePhase, GamePhaseType::Gaming);
}

// Texts refused are "0" as a level, "abc", "1.5" and the empty text, all of which leave the
// profile as it was. Accepted are "2" as a level, "-50" (100 - 50 = 50) and "25" (10 + 25 = 35).
INSTANTIATE_TEST_SUITE_P(TestManagerTest, DebugDialogTest,
                         testing::Values(DialogCase{"2", &DebugDialog::SetLevel, 2, 100, 10},
                                         DialogCase{"0", &DebugDialog::SetLevel, 1, 100, 10},
                                         DialogCase{"abc", &DebugDialog::SetLevel, 1, 100, 10},
                                         DialogCase{"-50", &DebugDialog::AddCoin, 1, 50, 10},
                                         DialogCase{"1.5", &DebugDialog::AddCoin, 1, 100, 10},
                                         DialogCase{"25", &DebugDialog::AddDiamond, 1, 100, 35},
                                         DialogCase{"", &DebugDialog::AddDiamond, 1, 100, 10}));

// Two areas of four vertices each: eight flowers grow on the ground, and the level is won 2 + 8 x 0.25 seconds after
// the test started, the rubbish gone.
TEST(TestManagerTest, TheFlowerTestPlantsAFlowerPerVertexThenWins) {
  Testing::TestEngine engine;
  LevelFlowScene scene(engine);
  engine.Seconds(2.5);
  ASSERT_EQ(scene.game->GamePhase, GamePhaseType::Gaming);
  Level& level = *scene.levels->Level;
  Engine::Mesh mesh;
  // One square of four vertices serves both areas, which are set 10 apart so that their flowers do
  // not coincide.
  mesh.SetVertices({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}});
  // A copy of the first area keeps its other data valid; the loop below replaces just the mesh of
  // each.
  LevelAreaData second = level.AreaDatas[0];
  level.AreaDatas.push_back(second);
  for (int k = 0; k < 2; ++k) {
    SceneObject& area = SceneObject::Create("Area");
    // The areas float at a height of 3, while the flowers must still stand at 0. This shows that
    // the height of the vertices is not used.
    area.GetTransform().SetPosition({k * 10.0f, 3, 0});
    Engine::MeshFilter& filter = area.AddComponent<Engine::MeshFilter>();
    filter.SetSharedMesh(&mesh);
    level.AreaDatas[size_t(k)].AreaMesh = &filter;
  }
  SceneObject& flower = SceneObject::Create("Flower");
  // The pattern stays inactive and outside the level, so the count of the level's children below
  // does not include it.
  flower.SetActive(false);
  TestManager& tools = SceneObject::Create("Tools").AddComponent<TestManager>();
  tools.FlowerList = {&flower};
  tools.FlowerInterval = 0.25f;
  tools.FlowerRandPos = 0.1f;
  tools.FlowerTest();
  // The rubbish is gone and all flowers are planted when FlowerTest returns; the interval only
  // delays the win.
  EXPECT_EQ(scene.Pieces(), 0);
  int planted = 0;
  Engine::Transform& root = level.Owner().GetTransform();
  for (int i = 0; i < root.ChildCount(); ++i) {
    const Engine::Transform& child = root.GetChild(i);
    if (child.Owner().name.starts_with("Flower")) {
      ++planted;
      EXPECT_NEAR(child.Position().y, 0, 1e-4);
    }
  }
  EXPECT_EQ(planted, 8);
  // The win is due at 2 + 8 x 0.25 = 4 seconds. At 3.9 the test still runs, and at 4.1 the level
  // is won.
  engine.Seconds(3.9);
  EXPECT_TRUE(tools.IsFlowerTesting);
  EXPECT_EQ(scene.game->GamePhase, GamePhaseType::Gaming);
  engine.Seconds(0.2);
  EXPECT_FALSE(tools.IsFlowerTesting);
  EXPECT_EQ(scene.game->GamePhase, GamePhaseType::Win);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(FpsControlTest, ShowsTheRateEveryUpdateAndLeavesAHiddenLabelAlone) {
  Testing::TestEngine engine;
  SceneObject& shown = SceneObject::Create("Shown");
  Engine::TextMeshLabel& label = shown.AddComponent<Engine::TextMeshLabel>();
  FPSControl& fps = shown.AddComponent<FPSControl>();
  fps.updateTimeT = 0.5f;
  SceneObject& hidden = SceneObject::Create("Hidden");
  Engine::TextMeshLabel& quiet = hidden.AddComponent<Engine::TextMeshLabel>();
  quiet.SetText("-");
  hidden.AddComponent<FPSControl>().isShowFPS = false;
  // With frames of 0.02 seconds the rate is 1 / 0.02 = 50. The 40 frames last 0.8 seconds, longer
  // than the update time of 0.5, so the label has been written at least once.
  engine.Frames(2, 0.02);
  engine.Frames(40, 0.02);
  EXPECT_NEAR(std::stof(label.GetText()), 50, 0.01);
  // The label keeps the text it was given, because its control has the display switched off.
  EXPECT_EQ(quiet.GetText(), "-");
}

}  // namespace
