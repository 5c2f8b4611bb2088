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

// Builds the path from the object upwards, putting each parent's name in front, for example
// "Root/Tools/Panel". Taps find their target by this path, so the names on it have to be distinct
// enough to lead to one object.
std::string PathOf(const SceneObject& object) {
  std::string path = object.name;
  for (Engine::Transform* up = object.GetTransform().Parent(); up; up = up->Parent()) {
    path = up->Owner().name + "/" + path;
  }
  return path;
}

/// The path of the manager's tools.
std::string Tools() { return PathOf(TestManager::Ins->Owner()) + "/Tools"; }

/// Taps a button of the open tool panel; the surface it opened, which folds the tools away.
template <class T>
T* OpenFromTools(Testing::ScreenFixture& screen, const std::string& button) {
  // The tools must already be unfolded by a tap on their tab, or the button cannot be reached.
  // Opening a surface folds them, so the tab is needed again before another one is opened.
  screen.engine.Tap(Tools() + "/Panel/Card/" + button);
  EXPECT_FALSE(TestManager::Ins->Tools->ActiveSelf());
  return Engine::FindObjectOfType<T>();
}

/// The surface's close button destroys it, and nothing on the way logged an error.
template <class T>
void ExpectClosedByItsButton(Testing::ScreenFixture& screen, T& surface) {
  screen.engine.Tap(PathOf(surface.Owner()) + "/Card/Header/Close");
  // Frames run between the tap and the search, so that the destruction has taken effect when the
  // object is looked for.
  screen.engine.Frames(2);
  EXPECT_EQ(Engine::FindObjectOfType<T>(), nullptr);
  EXPECT_EQ(screen.engine.Errors(), 0) << screen.engine.LogText();
}

// The parameter is whether debug surfaces may be reached.
class DebugReachTest : public testing::TestWithParam<bool> {};

// The manager is always in the interface; its tools exist for a debug run only.
TEST_P(DebugReachTest, TheToolsShowOnlyInADebugRun) {
  // Set before the interface is created, so that the manager finds the choice when it starts.
  DebugSurfaces::SetReachable(GetParam());
  Testing::ScreenFixture screen(false);
  SceneObject::Create("Profile").AddComponent<SaveManager>();
  Testing::ScreenFixture::Interface();
  screen.engine.Frames(2);
  ASSERT_TRUE(TestManager::Ins);
  const Engine::Transform* tools = TestManager::Ins->Owner().GetTransform().Find("Tools");
  ASSERT_NE(tools, nullptr);
  // Find also returns an inactive child, so the tools exist in both runs; what differs is whether
  // they are active in the hierarchy.
  EXPECT_EQ(tools->Owner().ActiveInHierarchy(), GetParam());
  EXPECT_EQ(screen.engine.Errors(), 0) << screen.engine.LogText();
}

// Runs the test twice, with false and with true.
INSTANTIATE_TEST_SUITE_P(DebugLook, DebugReachTest, testing::Bool());

TEST(DebugLook, TapsOpenTheToolsAndTheDialogWhichTheCloseButtonDestroys) {
  DebugSurfaces::SetReachable(true);
  Testing::ScreenFixture screen;
  // The profile starts with 12850 coins, which the Coin1000 button raises to 13850.
  SaveManager& save = Testing::ScreenFixture::Profile(12850, 36, 3);
  screen.Island(true);
  screen.engine.Frames(1);

  screen.engine.Tap(Tools() + "/Tab");
  screen.engine.Tap(Tools() + "/Panel/Card/Coin1000");
  EXPECT_EQ(save.Coin.Value(), 13850);
  screen.engine.Frames(2);
  screen.Save("debug-tools");

  DebugDialog* dialog = OpenFromTools<DebugDialog>(screen, "Dialog");
  ASSERT_NE(dialog, nullptr);
  const std::string dialogPath = PathOf(dialog->Owner());
  // The sign is taken into account, so AddCoin can also take coins away: 13850 - 850 = 13000.
  dialog->inputField->SetText("-850");
  screen.engine.Tap(dialogPath + "/Card/AddCoin");
  EXPECT_EQ(save.Coin.Value(), 13000);
  screen.engine.Frames(2);
  screen.Save("debug-dialog");

  ExpectClosedByItsButton(screen, *dialog);
}

TEST(DebugLook, TheTestScreenChangesItsStatusAndPaysThroughTheStore) {
  DebugSurfaces::SetReachable(true);
  Testing::ScreenFixture screen;
  SceneObject::Create("Profile").AddComponent<SaveManager>();
  screen.Island(true);
  screen.engine.Frames(1);

  screen.engine.Tap(Tools() + "/Tab");
  HomeScreen* home = OpenFromTools<HomeScreen>(screen, "HomeScreen");
  ASSERT_NE(home, nullptr);
  const std::string path = PathOf(home->Owner());
  // One tap, the status it must leave, and a piece of text that must be in the log; a null text
  // skips the log check.
  struct Step {
    const char* button;
    const char* status;
    const char* logged;
  };
  // The steps share one screen and one log, so their order matters: each status replaces the one
  // before it, while a logged text stays findable for later steps.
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
  // The wait doubles with each failure in a row: the second gives 2 x 2 = 4 seconds.
  home->OnAdLoadFailed(3);
  home->OnAdLoadFailed(3);
  EXPECT_EQ(home->Status(), "Load failed: 3\nRetrying in 4s...");
  // Eight more make ten failures. Doubling without a limit would give 1024 seconds, but the wait
  // stops growing at 64, which is reached at the sixth. The status names the code of the latest
  // failure.
  for (int i = 0; i < 8; ++i) home->OnAdLoadFailed(2);
  EXPECT_EQ(home->Status(), "Load failed: 2\nRetrying in 64s...");
  screen.engine.Frames(2);
  screen.Save("debug-home-screen");

  ExpectClosedByItsButton(screen, *home);
}

}  // namespace
