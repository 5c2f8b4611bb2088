// Pictures of the level-flow windows and the truck offer over the island (ui/<window>.png in the build folder), to be
// looked at.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/save/save_manager.h"
#include "ui/flow/ui_loading.h"
#include "ui/flow/ui_ready.h"
#include "ui/flow/ui_win.h"
#include "ui/flow/ui_world.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/screen_fixture.h"
#include "ui/hud/ui_trash_truck.h"

namespace {

using Engine::SceneObject;

// One picture to take. The name becomes the saved file's name, so it has to be unique in the
// table, and setUp may stay empty for a window that needs no sample values.
struct Picture {
  std::string name;
  const Core::Type& window;
  std::function<void(SceneObject&)> setUp;
};

TEST(FlowLook, EveryWindowOverTheIsland) {
  Testing::ScreenFixture screen;
  Testing::ScreenFixture::Profile(3480, 52, 7);
  screen.Island(false);
  const Picture pictures[] = {
      {"win", Core::Type::Of<UIWin>(),
       [](SceneObject& window) {
         UIWin& win = *window.GetComponent<UIWin>();
         win.TextLevel->SetText("07");
         // The list counts from zero, so this hides the third star and leaves the first two as
         // they are.
         win.LevelStarList[2]->SetActive(false);
         win.TextGainCoin->SetText("+640");
       }},
      {"lose", Core::Type::Of<UILose>(), {}},
      {"ready", Core::Type::Of<UIReady>(),
       [](SceneObject& window) {
         UIReady& ready = *window.GetComponent<UIReady>();
         ready.TouchTip->SetActive(true);
         ready.GameProgress->Init();
       }},
      {"loading", Core::Type::Of<UILoading>(),
       [](SceneObject& window) { window.GetComponent<UILoading>()->SetProgress(0.6f); }},
      {"world", Core::Type::Of<UIWorld>(), {}},
      {"bonus", Core::Type::Of<UIBonusBox>(), {}},
      {"truck", Core::Type::Of<UITrashTruck>(),
       [](SceneObject& window) {
         UITrashTruck& truck = *window.GetComponent<UITrashTruck>();
         truck.BtnGet->Owner().SetActive(false);
       }},
  };
  for (const Picture& picture : pictures) {
    UIController& ui = *UIController::Ins;
    // The result is dereferenced unchecked, so each type in the table needs a window registered
    // with the controller of the island scene.
    UIWindow& window = *ui.GetWindow(picture.window);
    // Shown as the game shows them, without the phases that some of them enter.
    window.Owner().SetActive(true);
    // The window gets one active frame before setUp, so that whatever it does on that frame comes
    // before the sample values and cannot overwrite them.
    screen.engine.Frames(1);
    // Calling an empty std::function throws, and "lose", "world" and "bonus" have none.
    if (picture.setUp) picture.setUp(window.Owner());
    screen.engine.Frames(2);
    screen.Save(picture.name);
    // Hidden again, or this window would also stand in the next picture.
    window.Owner().SetActive(false);
  }
  EXPECT_EQ(screen.engine.Errors(), 0) << screen.engine.LogText();
}

}  // namespace
