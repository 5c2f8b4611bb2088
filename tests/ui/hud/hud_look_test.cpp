// Pictures of the heads-up display over the island (ui/hud-*.png in the build folder), to be looked at.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_mesh_label.h"
#include "game/save/save_manager.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/screen_fixture.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_reward_diamond.h"

namespace {

using Engine::SceneObject;

// Every value is put on the display by hand once Island has shown it and run a frame, so no level
// is played here.
TEST(HudLook, PlayWithTheDiamondOffer) {
  Testing::ScreenFixture screen;
  Testing::ScreenFixture::Profile(12850, 36, 3);
  screen.Island(true);
  UIGame& hud = *UIGame::Ins;

  hud.LevelProgressSlider->SetValue(0.72f);
  // Places of the three stars along the level. With progress at 0.72 the marks 0.4 and 0.7 are
  // passed, so those stars get the "on" icon and lose their tip; the one at 1 keeps both "off"
  // icon and tip.
  const float marks[] = {0.4f, 0.7f, 1};
  for (int k = 0; k < 3; ++k) {
    hud.LevelStarList[size_t(k)]->SetValue(marks[k]);
    hud.LevelStarIconList[size_t(k)]->SetSprite(k < 2 ? hud.StarIconOn : hud.StarIconOff);
    hud.LevelStarTipList[size_t(k)]->Owner().SetActive(k >= 2);
  }
  hud.LoadTrans->Owner().SetActive(true);
  hud.LoadProgress->SetFillAmount(0.45f);
  hud.LoadValue->SetText("45%");
  hud.TipNextLevel->Owner().SetActive(true);
  hud.MaxCapacity->SetActive(true);
  hud.UIRewardDiamond->Owner().SetActive(true);
  hud.UIRewardDiamond->RewardProgress->SetFillAmount(0.6f);
  hud.UIRewardDiamond->Diamond->SetText("5");
  hud.UIRewardDiamond->DiamondReward->SetText("15");
  screen.engine.Frames(2);
  screen.Save("hud-play");
  // The picture itself is compared with nothing, so a wrong look passes unless someone opens it.
  EXPECT_EQ(screen.engine.Errors(), 0) << screen.engine.LogText();
}

}  // namespace
