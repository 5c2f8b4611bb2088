#include <gtest/gtest.h>

#include "engine/system/preferences.h"
#include "game/flow/game_phase_handlers.h"
#include "game/guide/guide.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player_control.h"
#include "gameplay/player/player_state.h"
#include "ui/guide/ui_guide_box.h"
#include "ui/hud/hud_scene.h"
#include "ui/hud/ui_level_text.h"

namespace {

using Testing::HudScene;

struct StarCase {
  int restored;
  int recycled;
  int coins;
};

class SecondStarTest : public testing::TestWithParam<StarCase> {};

// Star 2 pays RewardCoin / 25 (60 / 25 = 2) for each of 25 icons; a level restored past its second star has been
// paid already, while the stars fire again.
TEST_P(SecondStarTest, PaysTheLevelRowOnceAndNotAgainAfterARestore) {
  const StarCase& c = GetParam();
  {
    Testing::TestEngine engine;
    HudScene scene(engine);
    PlayerState& state = *scene.player->State;
    state.RecycleCount = c.restored;
    scene.ui->ShowWindow<UIGame>();
    scene.hud->Init();
    state.RecycleCount = c.recycled;
    engine.Frames(2);
    EXPECT_EQ(SaveManager::Ins->Coin.Value(), c.coins);
    EXPECT_EQ(state.GainCoin, c.coins);
    EXPECT_EQ(state.GetStar[1], c.recycled >= 20);
  }
}

INSTANTIATE_TEST_SUITE_P(UIGameTest, SecondStarTest,
                         testing::Values(StarCase{0, 20, 50}, StarCase{0, 15, 0}, StarCase{22, 25, 0},
                                         StarCase{12, 20, 50}));

TEST(UIGameTest, TheDiamondOfferPaysOnceWhenItRunsOutAndNeverOpensAgainForThatLevel) {
  Testing::TestEngine engine;
  HudScene scene(engine);
  scene.ReachThirdStar(engine);
  ASSERT_TRUE(scene.hud->ShowRewardDiamond);
  EXPECT_TRUE(scene.offer->Owner().ActiveSelf());

  // Another window on top stops the offer's clock; back on top, the offer comes back where it was.
  scene.ui->ShowWindow<UIWin>();
  engine.Seconds(2);
  scene.ui->HideWindow<UIWin>();
  EXPECT_TRUE(scene.offer->Owner().ActiveSelf());
  EXPECT_LT(scene.offer->_timer, 0.2f);

  engine.Seconds(1.2);
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 4);
  EXPECT_EQ(scene.player->State->GainDiamond, 4);
  EXPECT_FALSE(scene.offer->Owner().ActiveSelf());
  EXPECT_TRUE(scene.hud->GetDiamond);
  EXPECT_EQ(Engine::Preferences::GetInt("has_reward_diamond_1"), 1);
  scene.offer->AutoGet();
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 4);

  // Playing level 1 again: the third star no longer offers anything.
  scene.player->Init();
  scene.hud->Init();
  scene.player->State->RecycleCount = 30;
  engine.Frames(2);
  EXPECT_FALSE(scene.hud->ShowRewardDiamond);
  EXPECT_FALSE(scene.offer->Owner().ActiveSelf());
}

TEST(UIGameTest, AVideoThatFailsStillPaysTheOfferOnce) {
  Testing::TestEngine engine;
  HudScene scene(engine);
  scene.ReachThirdStar(engine);
  scene.offer->RewardGet();
  scene.offer->RewardGet();
  engine.Seconds(1.5);
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 4);
}

TEST(UIGameTest, WinningWithTheOfferOpenPaysItBeforeTheWinWindowShows) {
  Testing::TestEngine engine;
  HudScene scene(engine);
  scene.ReachThirdStar(engine);
  ASSERT_TRUE(scene.offer->Owner().ActiveSelf());
  GameWin& win = Engine::SceneObject::Create("Phases").AddComponent<GameWin>();
  win.Enter({});
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 4);
  EXPECT_EQ(scene.ui->Current(), scene.win);
  // The next level starts with its own offer; nothing of this one is left to pay.
  scene.hud->Init();
  engine.Seconds(2);
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 4);
}

// A guide's hint shows in the display's hint box once, when the guide first shows, and goes 5 s of game time later;
// a guide that asks for the display shows only while the display is the current window.
TEST(UIGameTest, AGuideHintShowsOnceAndHidesFiveSecondsLater) {
  Testing::TestEngine engine;
  HudScene scene(engine);
  Engine::SceneObject& boxObject = HudScene::Element("GuideBox", scene.hud->Owner());
  boxObject.SetActive(false);
  UIGuideBox& box = boxObject.AddComponent<UIGuideBox>();
  box.needWordDelay = false;
  scene.hud->UIGuideBox = &box;
  scene.ui->ShowWindow<UIGame>();

  Engine::SceneObject& host = Engine::SceneObject::Create("Guide");
  host.SetActive(false);
  Guide& guide = host.AddComponent<Guide>();
  guide.Key = "Hud";
  guide.guideHint = "hint";
  guide.ShowConditionList.push_back(std::make_shared<GuideShowUIGame>());
  EXPECT_TRUE(GuideShowUIGame().Check());
  scene.ui->ShowWindow<UIWin>();
  EXPECT_FALSE(GuideShowUIGame().Check());
  host.SetActive(true);
  engine.Frames(2);
  EXPECT_FALSE(boxObject.ActiveSelf());  // the display is not on top: the step waits

  scene.ui->HideWindow<UIWin>();
  engine.Frames(2);
  EXPECT_TRUE(Guide::IsGuideShow("Hud"));
  EXPECT_TRUE(boxObject.ActiveSelf());
  engine.Seconds(4.5);
  EXPECT_TRUE(boxObject.ActiveSelf());
  engine.Seconds(1);
  EXPECT_FALSE(boxObject.ActiveSelf());
  engine.Seconds(6);  // once a run
  EXPECT_FALSE(boxObject.ActiveSelf());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// Restarting throws the level away, so the button asks first; while it asks the sweeper holds still, and a window
// that covers the display takes the question away.
TEST(UIGameTest, RetryAsksFirstAndTheSweeperHoldsStillWhileItAsks) {
  Testing::TestEngine engine;
  HudScene scene(engine);
  Engine::SceneObject& confirm = HudScene::Element("RetryConfirm", scene.hud->Owner());
  confirm.SetActive(false);
  scene.hud->RetryConfirm = &confirm;
  scene.ui->ShowWindow<UIGame>();
  PlayerState& state = *scene.player->State;
  state.EnableInput = true;
  scene.player->Control->IsMouseDown = true;

  scene.hud->AskRetry();
  EXPECT_TRUE(scene.hud->RetryAsked());
  EXPECT_FALSE(state.EnableInput);
  EXPECT_FALSE(scene.player->Control->IsMouseDown);
  scene.hud->AskRetry();  // a second tap changes nothing
  scene.hud->CancelRetry();
  EXPECT_FALSE(confirm.ActiveSelf());
  EXPECT_TRUE(state.EnableInput);
  EXPECT_EQ(scene.level->LevelIndex, 1) << "nothing restarted";

  scene.hud->AskRetry();
  scene.ui->ShowWindow<UIWin>();
  EXPECT_FALSE(confirm.ActiveSelf());
  scene.ui->HideWindow<UIWin>();
  EXPECT_FALSE(scene.hud->RetryAsked()) << "the question does not come back with the display";
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// The title names the level being played: a level replayed from the map by its own number, a bonus level as one,
// and between levels (a won level's number is cleared) the profile's level.
TEST(UIGameTest, TheLevelTitleNamesTheLevelBeingPlayed) {
  Testing::TestEngine engine;
  HudScene scene(engine);
  const struct {
    int running;
    bool bonus;
    int profile;
    const char* shown;
  } cases[] = {{1, false, 1, "第1关"}, {1, false, 3, "第1关"}, {2, true, 3, "奖励关"}, {-1, false, 4, "第4关"}};
  for (const auto& c : cases) {
    scene.level->LevelIndex = c.running;
    scene.level->IsBonusLevel = c.bonus;
    SaveManager::Ins->LevelIndex.SetValue(c.profile);
    const auto [level, bonus] = UILevelText::ShownLevel();
    UILevelText text;
    EXPECT_EQ(UILevelText::Apply(bonus ? text.BonusFormat : text.Format, level), c.shown) << c.running;
  }
}

// A finished guide step takes its hint away at once, unless the next step's hint came up meanwhile.
TEST(UIGameTest, AFinishedGuideStepTakesItsHintAway) {
  Testing::TestEngine engine;
  HudScene scene(engine);
  Engine::SceneObject& boxObject = HudScene::Element("GuideBox", scene.hud->Owner());
  boxObject.SetActive(false);
  UIGuideBox& box = boxObject.AddComponent<UIGuideBox>();
  scene.hud->UIGuideBox = &box;
  scene.ui->ShowWindow<UIGame>();

  scene.hud->ShowGuideHint("drive");
  engine.Frames(1);
  scene.hud->CompleteGuideHint();
  engine.Frames(2);
  EXPECT_FALSE(boxObject.ActiveSelf());

  scene.hud->ShowGuideHint("drive");
  scene.hud->CompleteGuideHint();
  scene.hud->ShowGuideHint("recycle");  // the next step, in the same completion
  engine.Frames(2);
  EXPECT_TRUE(boxObject.ActiveSelf());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
