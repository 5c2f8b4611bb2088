// The game scene's interface root as shipped: the canvas measures itself, maps the device's safe area and carries
// the window controller and the counters.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "game/game_types.h"
#include "game/save/save_manager.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "ui/common/pello_sdk.h"
#include "ui/common/rate_behaviour.h"
#include "ui/common/rate_manager.h"
#include "ui/framework/ui_controller.h"
#include "ui/layout/ui_always_state.h"
#include "ui/layout/ui_root.h"

namespace {

using Engine::SceneObject;

class UIRootTest : public testing::Test {
 protected:
  // The resource root must point at the shipped content before MakeRoot loads its template by a
  // path relative to it.
  UIRootTest() {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    Engine::Resources::SetRoot(Testing::SourcePath("content"));
  }

  // Each call makes another instance. A test that needs several destroys the old one first,
  // because UIRoot::Instance() names a single root.
  SceneObject& MakeRoot() {
    const Core::Ref<Engine::Template> root = Engine::Resources::Load<Engine::Template>("UI/UIRoot");
    EXPECT_TRUE(root);
    return Engine::Instantiate(*root->Root());
  }

  Testing::TestEngine engine;
};

// Compares with a tolerance, since the canvas values come from scaling and shifting floats.
void ExpectRect(const Core::Rect& actual, const Core::Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// The canvas is 1080 units wide on each of these screens and its height follows the aspect ratio,
// so one pixel is two units at a width of 540. Canvas positions count from the centre, upwards.
TEST_F(UIRootTest, MeasuresTheCanvasAndMapsTheSafeAreaOntoIt) {
  struct Case {
    int width, height;
    Core::Rect device;  // screen pixels; width 0 keeps the whole view
    Core::Rect safe;    // canvas units
    float topDist, lerpRate;
  };
  const Case cases[] = {
      {540, 960, {}, {-540, -960, 1080, 1920}, 0, 0},
      {540, 960, {0, 48, 540, 864}, {-540, -864, 1080, 1728}, 96, 0},
      {540, 1200, {0, 0, 540, 1140}, {-540, -1200, 1080, 2280}, 120, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    // Size and safe area are set before the root is made, so that its first measurement already
    // sees them. The reset matters too, since an area set by one case would otherwise last into
    // the next.
    Engine::Display::SetScreenSize(c.width, c.height);
    if (c.device.width > 0)
      Engine::Screen::SetSafeArea(c.device);
    else
      Engine::Screen::ResetSafeArea();
    SceneObject& root = MakeRoot();
    engine.Frames(2);
    const UIRoot* ui = UIRoot::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui, root.GetComponent<UIRoot>());
    // 960 pixels give 1920 units and 1200 give 2400; the lerp rate is 0 at the first height and 1
    // at the second.
    const float height = float(c.height) * 1080 / float(c.width);
    ExpectRect(ui->UIRect(), {-540, -height / 2, 1080, height});
    // In the second case the area starts 48 pixels up and is 864 high, so in units it starts at
    // -960 + 96 = -864 and is 1728 high. Its top is then at 864, which leaves the 96 units of
    // topDist below the canvas top at 960.
    ExpectRect(ui->CanvasSafeArea(), c.safe);
    EXPECT_NEAR(ui->CanvasSafeAreaTopDist(), c.topDist, 0.01f);
    EXPECT_NEAR(ui->UIHeightLerpRate(), c.lerpRate, 0.001f);
    EXPECT_NEAR(ui->UISpecialScale(), 1, 0.001f);
    EXPECT_NEAR(ui->CanvasRatio(), height / 1080, 0.001f);
    // 270 units right of the centre is three quarters of the width, 405 pixels; 480 units below it
    // is 240 pixels under the middle, at 240 on the 960 screen. The way back must give the same
    // point.
    const Core::Vector2 screen = ui->UIPosToScreenPos({270, -480});
    EXPECT_NEAR(screen.x, float(c.width) * 0.75f, 0.01f);
    EXPECT_NEAR(screen.y, float(c.height) * 0.5f - 480 * float(c.width) / 1080, 0.01f);
    const Core::Vector2 back = ui->ScreenPosToUIPos(screen);
    EXPECT_NEAR(back.x, 270, 0.01f);
    EXPECT_NEAR(back.y, -480, 0.01f);
    EXPECT_NEAR(ui->UISizeToScreenSize(100), 100 * float(c.width) / 1080, 0.01f);
    // The safe-area object holds the windows and the counters clear of the notch.
    auto* safeRect = dynamic_cast<Engine::RectTransform*>(root.GetTransform().Find("SafeArea"));
    ASSERT_NE(safeRect, nullptr);
    EXPECT_NEAR(safeRect->Rect().height, c.safe.height, 0.5f);
    // Destroyed at once, not at the end of a frame, so that the next case's Instance() cannot
    // still be this root.
    Engine::DestroyImmediate(root);
  }
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(UIRootTest, ASafeAreaThatNeverBecomesValidLeavesTheWholeCanvasAndLogsOnce) {
  Engine::Display::SetScreenSize(540, 960);
  // NaN in x and width makes an area that can never pass as valid, which stands for a device that
  // has not reported its insets yet.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Engine::Screen::SetSafeArea({nan, 0, nan, 960});
  MakeRoot();
  // Eight frames are fewer than the ten looks, so the root is still trying and has logged nothing.
  // Six more make fourteen, which is past the last look: it falls back to the whole canvas and
  // logs a single error.
  engine.Frames(8);
  EXPECT_EQ(engine.Errors(), 0);
  // A device that reports its insets late is still heard within the ten looks.
  engine.Frames(6);
  ExpectRect(UIRoot::Instance()->CanvasSafeArea(), {-540, -960, 1080, 1920});
  EXPECT_EQ(engine.Errors(), 1);
  EXPECT_NE(engine.LogText().find("UIRoot InitSafeArea Failed!"), std::string::npos);
}

TEST_F(UIRootTest, ALateSafeAreaIsTakenWithinTheTenLooks) {
  Engine::Display::SetScreenSize(540, 960);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Engine::Screen::SetSafeArea({nan, 0, nan, 960});
  MakeRoot();
  engine.Frames(5);
  Engine::Screen::SetSafeArea({0, 0, 540, 900});
  // Fifteen frames in all are past the tenth look, so a root that had missed the new area would
  // have logged its error by now. The 900 pixels from the bottom become 1800 units.
  engine.Frames(10);
  ExpectRect(UIRoot::Instance()->CanvasSafeArea(), {-540, -960, 1080, 1800});
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(UIRootTest, CarriesTheControllerAndCountersThatFollowTheWallet) {
  Engine::Display::SetScreenSize(540, 960);
  // The profile exists before the root, so the counters find a wallet to follow when they start.
  SceneObject& save = SceneObject::Create("SaveManager");
  SaveManager& profile = save.AddComponent<SaveManager>();
  SceneObject& root = MakeRoot();
  engine.Frames(2);
  EXPECT_NE(UIController::Ins.Get(), nullptr);
  for (const char* name : {"UIController", "UIFlyCoin", "UITip", "UIAlwaysState"}) {
    EXPECT_NE(root.GetTransform().Find(std::string("SafeArea/") + name), nullptr) << name;
  }
  auto* state = root.GetTransform().Find("SafeArea/UIAlwaysState")->Owner().GetComponent<UIAlwaysState>();
  ASSERT_NE(state, nullptr);
  ASSERT_TRUE(state->Coin);
  ASSERT_TRUE(state->Diamond);
  // Nothing changed yet: the labels keep what the scene gives them.
  EXPECT_EQ(state->Coin->GetText(), "0");
  // Only the coins change here, so the diamond label must keep its "0"; one frame is enough for a
  // change to reach its label.
  profile.Coin.SetValue(1250);
  engine.Frames(1);
  EXPECT_EQ(state->Coin->GetText(), "1250");
  EXPECT_EQ(state->Diamond->GetText(), "0");
  profile.Diamond.SetValue(7);
  engine.Frames(1);
  EXPECT_EQ(state->Diamond->GetText(), "7");
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace

// Keeps a picture of the interface root with a toast and the loading dialog up (ui/uiroot-540x960.png in the build
// folder), so that a person can judge the look.
TEST_F(UIRootTest, PictureWithAToastAndTheLoadingDialog) {
  engine.OpenScreen(540, 960);
  SceneObject& cameraObject = SceneObject::Create("Camera");
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  // There is no game scene behind the interface, so a plain colour fills the picture.
  camera.clearFlags = Engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.36f, 0.78f, 0.86f, 1};
  SceneObject& save = SceneObject::Create("SaveManager");
  SaveManager& profile = save.AddComponent<SaveManager>();
  MakeRoot();
  // Set after the root is made: the labels keep the scene's text until the wallet changes.
  profile.Coin.SetValue(12850);
  profile.Diamond.SetValue(36);
  PelloSDK::ShowToastText("观看视频成功！");
  PelloSDK::ShowLoading();
  engine.Frames(3);
  std::filesystem::create_directories(Testing::BuildPath("ui"));
  const std::string png = Testing::BuildPath("ui/uiroot-540x960.png");
  engine.SaveFrame(png);
  // Only shows that a picture of some substance was written; whether it looks right is for the
  // person who opens it.
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// The rating prompt over the interface root (ui/rate-540x960.png), with three stars lit.
TEST_F(UIRootTest, PictureOfTheRatingPrompt) {
  engine.OpenScreen(540, 960);
  SceneObject& cameraObject = SceneObject::Create("Camera");
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  camera.clearFlags = Engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.36f, 0.78f, 0.86f, 1};
  MakeRoot();
  RateManager::Instance().Show({}, 1);
  engine.Frames(2);
  // Show gives the test no handle here, so the prompt is looked up by its type. The stars are then
  // lit by a direct call, not by a tap.
  RateBehaviour* rate = Engine::FindObjectOfType<RateBehaviour>();
  ASSERT_NE(rate, nullptr);
  rate->OnLightStar(3);
  std::filesystem::create_directories(Testing::BuildPath("ui"));
  engine.SaveFrame(Testing::BuildPath("ui/rate-540x960.png"));
}
