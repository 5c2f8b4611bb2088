// The test tools and the debug dialog over the game's interface, driven by taps; pictures go to the build folder
// (ui/debug-*.png), to be looked at.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "game/save/save_manager.h"
#include "ui/debug/debug_dialog.h"
#include "ui/debug/debug_surfaces.h"
#include "ui/debug/home_screen.h"
#include "ui/debug/test_manager.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/screen_fixture.h"
#include "ui/hud/ui_game.h"

namespace {

using Engine::SceneObject;

std::string PathOf(const SceneObject& object) {
  std::string path = object.name;
  for (Engine::Transform* up = object.GetTransform().Parent(); up; up = up->Parent()) {
    path = up->Owner().name + "/" + path;
  }
  return path;
}

/// The path of the manager's tools.
std::string Tools() { return PathOf(TestManager::Ins->Owner()) + "/Tools"; }

class DebugReachTest : public testing::TestWithParam<bool> {};

// The manager is always in the interface; its tools exist for a debug run only.
TEST_P(DebugReachTest, TheToolsShowOnlyInADebugRun) {
  DebugSurfaces::SetReachable(GetParam());
  Testing::ScreenFixture screen(false);
  SceneObject::Create("Profile").AddComponent<SaveManager>();
  Testing::ScreenFixture::Interface();
  screen.engine.Frames(2);
  ASSERT_TRUE(TestManager::Ins);
  const Engine::Transform* tools = TestManager::Ins->Owner().GetTransform().Find("Tools");
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(tools->Owner().ActiveInHierarchy(), GetParam());
  EXPECT_EQ(screen.engine.Errors(), 0) << screen.engine.LogText();
}

INSTANTIATE_TEST_SUITE_P(DebugLook, DebugReachTest, testing::Bool());

TEST(DebugLook, TapsOpenTheToolsAndTheDialogWhichTheCloseButtonDestroys) {
  DebugSurfaces::SetReachable(true);
  Testing::ScreenFixture screen;
  SceneObject& profile = SceneObject::Create("Profile");
  SaveManager& save = profile.AddComponent<SaveManager>();
  save.Coin.SetValue(12850);
  save.Diamond.SetValue(36);
  save.LevelIndex.SetValue(3);
  screen.Backdrop();
  Testing::ScreenFixture::Interface();
  screen.engine.Frames(1);
  UIController::Ins->ShowWindow<UIGame>();
  screen.engine.Frames(2);

  screen.engine.Tap(Tools() + "/Tab");
  screen.engine.Tap(Tools() + "/Panel/Card/Coin1000");
  EXPECT_EQ(save.Coin.Value(), 13850);
  screen.engine.Frames(2);
  screen.Save("debug-tools");

  screen.engine.Tap(Tools() + "/Panel/Card/Dialog");
  DebugDialog* dialog = Engine::FindObjectOfType<DebugDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(TestManager::Ins->Tools->ActiveSelf());
  const std::string dialogPath = PathOf(dialog->Owner());
  dialog->inputField->SetText("-850");
  screen.engine.Tap(dialogPath + "/Card/AddCoin");
  EXPECT_EQ(save.Coin.Value(), 13000);
  screen.engine.Frames(2);
  screen.Save("debug-dialog");

  screen.engine.Tap(dialogPath + "/Card/Header/Close");
  screen.engine.Frames(2);
  EXPECT_EQ(Engine::FindObjectOfType<DebugDialog>(), nullptr);
  EXPECT_EQ(screen.engine.Errors(), 0) << screen.engine.LogText();
}

TEST(DebugLook, TheTestScreenChangesItsStatusAndPaysThroughTheStore) {
  DebugSurfaces::SetReachable(true);
  Testing::ScreenFixture screen;
  SceneObject::Create("Profile").AddComponent<SaveManager>();
  screen.Backdrop();
  Testing::ScreenFixture::Interface();
  screen.engine.Frames(1);
  UIController::Ins->ShowWindow<UIGame>();
  screen.engine.Frames(2);

  screen.engine.Tap(Tools() + "/Tab");
  screen.engine.Tap(Tools() + "/Panel/Card/HomeScreen");
  HomeScreen* home = Engine::FindObjectOfType<HomeScreen>();
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(TestManager::Ins->Tools->ActiveSelf());
  const std::string path = PathOf(home->Owner());
  struct Step {
    const char* button;
    const char* status;
    const char* logged;
  };
  const Step steps[] = {
      {"Interstitial", "Ad not ready", "pellolog-test.ShowInterstitial"},
      {"Rewarded", "Loading...", nullptr},
      {"RewardedInterstitial", "Ad not ready", "ABTest: test1 -"},
      {"Purchase", "debug_test_product buy success!", "debug_test_product buy success!"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button);
    screen.engine.Tap(path + "/Card/" + step.button);
    EXPECT_EQ(home->Status(), step.status);
    if (step.logged) {
      EXPECT_NE(screen.engine.LogText().find(step.logged), std::string::npos);
    }
  }
  screen.engine.Tap(path + "/Card/Banner");
  EXPECT_TRUE(home->BannerShown());
  home->OnAdLoadFailed(3);
  home->OnAdLoadFailed(3);
  EXPECT_EQ(home->Status(), "Load failed: 3\nRetrying in 4s...");
  for (int i = 0; i < 8; ++i) home->OnAdLoadFailed(2);
  EXPECT_EQ(home->Status(), "Load failed: 2\nRetrying in 64s...");
  screen.engine.Frames(2);
  screen.Save("debug-home-screen");

  screen.engine.Tap(path + "/Card/Header/Close");
  screen.engine.Frames(2);
  EXPECT_EQ(Engine::FindObjectOfType<HomeScreen>(), nullptr);
  EXPECT_EQ(screen.engine.Errors(), 0) << screen.engine.LogText();
}

}  // namespace
