#include <gtest/gtest.h>

#include "engine/system/preferences.h"
#include "game/flow/game_phase_handlers.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player_state.h"
#include "ui/hud/hud_scene.h"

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
  scene.ui->ShowWindow<UIGame>();
  scene.hud->Init();
  scene.player->State->RecycleCount = 30;
  engine.Frames(2);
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
  scene.ui->ShowWindow<UIGame>();
  scene.hud->Init();
  scene.player->State->RecycleCount = 30;
  engine.Frames(2);
  scene.offer->RewardGet();
  scene.offer->RewardGet();
  engine.Seconds(1.5);
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 4);
}

TEST(UIGameTest, WinningWithTheOfferOpenPaysItBeforeTheWinWindowShows) {
  Testing::TestEngine engine;
  HudScene scene(engine);
  scene.ui->ShowWindow<UIGame>();
  scene.hud->Init();
  scene.player->State->RecycleCount = 30;
  engine.Frames(2);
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

}  // namespace
