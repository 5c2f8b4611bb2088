// The shipped interface root with the heads-up display as content makes it.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "game/save/save_manager.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/screen_fixture.h"
#include "ui/hud/ui_fly_coin.h"
#include "ui/hud/ui_game.h"

namespace {

TEST(HudTemplateTest, EveryWindowRegistersAndTheBoostTipPopsAndHidesItself) {
  // No view is opened: the test reads only object state and saves no picture.
  Testing::ScreenFixture screen(false);
  Engine::SceneObject::Create("Profile").AddComponent<SaveManager>();
  Testing::ScreenFixture::Interface();
  screen.engine.Frames(1);
  UIController& ui = *UIController::Ins;
  for (const char* window :
       {"UIGame", "UITrashTruck", "UIReady", "UILoading", "UIWin", "UILose", "UIWorld", "UIBonusBox"}) {
    EXPECT_NE(ui.GetWindow(*Core::Type::Find(window)), nullptr) << window;
  }
  // Stops the test here on a wrong size, because the next line indexes the list and must not read
  // past its end.
  ASSERT_EQ(UIFlyCoin::Ins->TargetList.size(), 2u);
  EXPECT_TRUE(UIFlyCoin::Ins->TargetList[UIFlyCoin::Diamond].Target);

  ui.ShowWindow<UIGame>();
  UIGame& hud = *UIGame::Ins;
  EXPECT_FALSE(hud.TipBoost->ActiveSelf());
  hud.ShowBoostTip();
  screen.engine.Frames(2);
  EXPECT_TRUE(hud.TipBoost->ActiveSelf());
  // Nothing calls for the tip to hide; running the clock alone must do it, within 2.2 seconds and
  // the two frames above.
  screen.engine.Seconds(2.2);
  EXPECT_FALSE(hud.TipBoost->ActiveSelf());
  EXPECT_EQ(screen.engine.Errors(), 0) << screen.engine.LogText();
}

}  // namespace
