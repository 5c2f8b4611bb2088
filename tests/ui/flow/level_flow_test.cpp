#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/level/world_area.h"
#include "game/save/game_save_data.h"
#include "game/save/level_info.h"
#include "gameplay/items/item_money.h"
#include "gameplay/player/player.h"
#include "sdk/abtest/ab_test_setting.h"
#include "ui/flow/level_flow_scene.h"

namespace {

using Testing::LevelFlowScene;

TEST(LevelFlowTest, ALoadFillsTheLoadingBarAndEndsInPlayUnderTheHud) {
  Testing::TestEngine engine;
  LevelFlowScene scene(engine);
  engine.Frames(1);
  EXPECT_EQ(scene.game->GamePhase, GamePhaseType::Ready);
  engine.Seconds(2.5);
  EXPECT_EQ(scene.game->GamePhase, GamePhaseType::Gaming);
  EXPECT_EQ(scene.controller->Current(), scene.hud);
  EXPECT_EQ(scene.Pieces(), 100);
  EXPECT_FLOAT_EQ(scene.loading->Progress->FillAmount(), 1);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// The loading scene covers every frame of a load, the first one and the one after a win alike: from the moment the
// load begins (the old island slides out under it) until the new island stands whole at the origin. The level start
// hides every window, which must not take the scene away while the island is still being built.
TEST(LevelFlowTest, TheLoadingSceneCoversEachLoadUntilTheIslandIsInPlace) {
  Testing::TestEngine engine;
  LevelFlowScene scene(engine);
  const auto covered = [&] {
    return scene.loading->Owner().ActiveInHierarchy() && scene.controller->Current() == scene.loading;
  };
  const auto playLoad = [&](const std::string& which) {
    int frames = 0;
    int coveredFrames = 0;
    for (; frames < 600 && scene.game->GamePhase != GamePhaseType::Gaming; ++frames) {
      engine.Frames(1);
      if (covered()) {
        ++coveredFrames;
        continue;
      }
      const Level* level = scene.levels->Level.Get();
      ASSERT_TRUE(level && level->LandArea) << which << ": frame " << frames << " uncovered without an island";
      EXPECT_EQ(level->LandArea->Trans->Position().x, 0) << which << ": frame " << frames << " shows the island away";
    }
    EXPECT_EQ(scene.game->GamePhase, GamePhaseType::Gaming) << which;
    EXPECT_GT(coveredFrames, 30) << which << ": the jobs, the minimum time and the slide all run under the scene";
    EXPECT_FALSE(scene.loading->Owner().ActiveInHierarchy()) << which << ": the scene goes once the level plays";
    EXPECT_EQ(scene.controller->Current(), scene.hud) << which;
  };
  playLoad("first load");
  scene.game->Enter<GameWin>();
  scene.win->NextLevel();
  ASSERT_TRUE(covered()) << "the scene opens at once over the won island";
  playLoad("load after a win");
  EXPECT_EQ(scene.levels->Level->LevelIndex, 2);
}

// A level whose file is broken is not entered: the fault is logged once with its file and line, and the world map
// opens instead of an empty sea that nothing leaves. The snapshot that named the level goes too.
TEST(LevelFlowTest, ABrokenLevelFileOpensTheWorldMapWithItsFault) {
  Testing::TestEngine engine;
  LevelFlowScene scene(engine, "[{Key: LevelSave, ConfigList: [{Key: A, Value: \"True\"}]}]");
  engine.DataFolder().Write("content/Levels/Field.yaml",
                            "components:\n"
                            "  - class: Level\n"
                            "    NoSuchField: 1\n");
  std::ofstream(GameSaveData::SavePath()) << "{\"LevelIndex\":1,\"SceneRubbishList\":[]}";
  engine.Seconds(3);
  EXPECT_EQ(scene.game->GamePhase, GamePhaseType::World);
  EXPECT_EQ(scene.controller->Current(), scene.world);
  EXPECT_FALSE(scene.levels->IsLoading());
  EXPECT_FALSE(std::filesystem::exists(GameSaveData::SavePath()));
  ASSERT_EQ(engine.Errors(), 1) << engine.LogText();
  EXPECT_NE(engine.LogText().find("Levels/Field.yaml:3"), std::string::npos) << engine.LogText();
}

class RetryTest : public testing::TestWithParam<bool> {};

// The retry buttons of the display and of the lose window drop the snapshot and load the level anew: play goes on
// with fresh rubbish under the display, never stuck in Ready with an empty field and no window.
TEST_P(RetryTest, LoadsTheLevelAnewWithoutTheSnapshot) {
  Testing::TestEngine engine;
  LevelFlowScene scene(engine);
  engine.Seconds(2.5);
  ASSERT_EQ(scene.game->GamePhase, GamePhaseType::Gaming);
  scene.game->Enter<GameLose>();
  EXPECT_EQ(scene.controller->Current(), scene.lose);
  std::ofstream(GameSaveData::SavePath()) << "{}";
  if (GetParam()) {
    scene.hud->Retry();
  } else {
    scene.lose->Retry();
  }
  EXPECT_FALSE(std::filesystem::exists(GameSaveData::SavePath()));
  engine.Seconds(4);
  EXPECT_EQ(scene.game->GamePhase, GamePhaseType::Gaming);
  EXPECT_EQ(scene.controller->Current(), scene.hud);
  EXPECT_EQ(scene.Pieces(), 100);
  EXPECT_EQ(scene.levels->Level->LevelIndex, 1);
}

INSTANTIATE_TEST_SUITE_P(LevelFlowTest, RetryTest, testing::Bool());

class NextLevelTest : public testing::TestWithParam<bool> {};

TEST_P(NextLevelTest, TheWinWindowPaysThePileOnceAndMovesTheProfileOn) {
  const bool bonus = GetParam();
  Testing::TestEngine engine;
  LevelFlowScene scene(engine);
  engine.Seconds(2.5);
  ItemMoney& pile = Engine::SceneObject::Create("Pile").AddComponent<ItemMoney>();
  ItemMoney::Current = &pile;
  pile.Coin = 3;
  scene.levels->Level->IsBonusLevel = bonus;

  scene.game->Enter<GameWin>();
  EXPECT_EQ(scene.controller->Current(), scene.win);
  EXPECT_EQ(scene.save->Coin.Value(), 15);  // 3 money objects at Cost 5.9, cut to 5
  scene.controller->ShowWindow<UIGame>();
  scene.controller->HideWindow<UIGame>();  // the win window shows again
  EXPECT_EQ(scene.save->Coin.Value(), 15);

  scene.win->NextLevel();
  EXPECT_EQ(scene.save->LevelIndex.Value(), bonus ? 1 : 2);
  EXPECT_EQ(scene.save->BonusLevelIndex.Value(), bonus ? 2 : 1);
  EXPECT_FALSE(scene.levels->GetInfo(2, bonus).Lock->Value());
  engine.Seconds(5);
  EXPECT_EQ(scene.game->GamePhase, GamePhaseType::Gaming);
  EXPECT_EQ(scene.levels->Level->LevelIndex, bonus ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(LevelFlowTest, NextLevelTest, testing::Bool());

TEST(LevelFlowTest, WithTheMapSwitchOnButNoMapInTheSceneTheWinWindowLoadsTheNextLevel) {
  Testing::TestEngine engine;
  LevelFlowScene scene(engine, "[{Key: WorldMap, ConfigList: [{Key: Map, Weight: 100, Value: 'True'}]}]");
  engine.Seconds(2.5);
  ASSERT_TRUE(ABTestSetting::Ins().UseWorldMap());
  scene.game->Enter<GameWin>();
  scene.win->NextLevel();
  EXPECT_NE(scene.game->GamePhase, GamePhaseType::World);
  engine.Seconds(5);
  EXPECT_EQ(scene.game->GamePhase, GamePhaseType::Gaming);
  EXPECT_EQ(scene.levels->Level->LevelIndex, 2);
}

TEST(LevelFlowTest, TheWorldMapResumesTheLoadedLevelIgnoresALockedOneAndEntersAnUnlockedOne) {
  Testing::TestEngine engine;
  LevelFlowScene scene(engine);
  engine.Seconds(2.5);
  scene.game->Enter<GameWorld>();
  scene.controller->ShowWindow<UIWorld>();
  auto button = [&scene](int level) -> SceneLevelItem& {
    SceneLevelItem& item = Engine::SceneObject::Create("Button").AddComponent<SceneLevelItem>();
    item.LevelIndex = level;
    item.Info = &scene.levels->GetInfo(level, false);
    return item;
  };
  SceneLevelItem& loaded = button(1);
  SceneLevelItem& next = button(2);

  scene.world->ClickLevel(loaded);
  EXPECT_EQ(scene.game->GamePhase, GamePhaseType::Gaming);
  EXPECT_EQ(scene.controller->Current(), scene.hud);
  EXPECT_FALSE(scene.levels->IsLoading());

  scene.controller->ShowWindow<UIWorld>();
  scene.world->ClickLevel(next);  // still locked
  EXPECT_EQ(scene.controller->Current(), scene.world);
  EXPECT_TRUE(scene.world->Owner().ActiveSelf());

  next.Info->Lock->SetValue(false);
  scene.world->ClickLevel(next);
  EXPECT_FALSE(scene.world->Owner().ActiveSelf());
  engine.Seconds(0.6);
  EXPECT_FALSE(scene.levels->IsLoading());
  engine.Seconds(0.3);
  EXPECT_TRUE(scene.levels->IsLoading());
  engine.Seconds(5);
  EXPECT_EQ(scene.levels->Level->LevelIndex, 2);
}

TEST(UILoadingTest, WithoutJobsTheBarIsFullAtOnceAndTheLoadEndsAfterTheMinimumTime) {
  Testing::TestEngine engine;
  RegisterGameTypes();
  Engine::SceneObject& object = Engine::SceneObject::CreateWith<Engine::RectTransform>("UILoading");
  UILoading& loading = object.AddComponent<UILoading>();
  loading.Progress = &object.AddComponent<Engine::Image>();
  loading.Progress->SetFillAmount(0);
  loading.Clear();
  bool done = false;
  loading.StartLoading([&done] { done = true; });
  EXPECT_FLOAT_EQ(loading.Progress->FillAmount(), 1);
  engine.Seconds(0.4);
  EXPECT_FALSE(done);
  engine.Seconds(0.2);
  EXPECT_TRUE(done);
}

TEST(UILoadingTest, TheBarFollowsEachStepOfEachJob) {
  Testing::TestEngine engine;
  RegisterGameTypes();
  Engine::SceneObject& object = Engine::SceneObject::CreateWith<Engine::RectTransform>("UILoading");
  UILoading& loading = object.AddComponent<UILoading>();
  loading.Progress = &object.AddComponent<Engine::Image>();
  loading.Clear();
  std::vector<float> seen;
  for (int job = 0; job < 2; ++job) {
    loading.RegisterLoading(2, [&](int) { seen.push_back(loading.Progress->FillAmount()); });
  }
  loading.StartLoading({});
  engine.Frames(8);
  // Each step sees the bar of the step before it: the job's progress is step / Count of the step just run.
  EXPECT_EQ(seen, (std::vector<float>{0, 0, 0.25f, 0.5f}));
  EXPECT_FLOAT_EQ(loading.Progress->FillAmount(), 1);
}

}  // namespace
