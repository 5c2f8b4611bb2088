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
#include "ui/hud/screen_fixture.h"
#include "ui/hud/ui_trash_truck.h"

namespace {

using Engine::SceneObject;

struct Picture {
  std::string name;
  std::string path;
  std::function<void(SceneObject&)> setUp;
};

TEST(FlowLook, EveryWindowOverTheIsland) {
  Testing::ScreenFixture screen;
  SceneObject& profile = SceneObject::Create("Profile");
  SaveManager& save = profile.AddComponent<SaveManager>();
  save.LevelIndex.SetValue(7);
  screen.Backdrop();
  SceneObject& canvas = screen.Canvas();
  const Picture pictures[] = {
      {"win", "UI/Flow/UIWin",
       [](SceneObject& window) {
         UIWin& win = *window.GetComponent<UIWin>();
         win.TextLevel->SetText("07");
         win.LevelStarList[2]->SetActive(false);
       }},
      {"lose", "UI/Flow/UILose", {}},
      {"ready", "UI/Flow/UIReady",
       [](SceneObject& window) {
         UIReady& ready = *window.GetComponent<UIReady>();
         ready.TouchTip->SetActive(true);
         ready.GameProgress->Init();
       }},
      {"loading", "UI/Flow/UILoading",
       [](SceneObject& window) { window.GetComponent<UILoading>()->SetProgress(0.6f); }},
      {"world", "UI/Flow/UIWorld", {}},
      {"bonus", "UI/Flow/UIBonusBox", {}},
      {"truck", "UI/Hud/UITrashTruck",
       [](SceneObject& window) {
         UITrashTruck& truck = *window.GetComponent<UITrashTruck>();
         truck.BtnGet->Owner().SetActive(false);
       }},
  };
  for (const Picture& picture : pictures) {
    SceneObject& window = Testing::ScreenFixture::Place(picture.path, canvas);
    screen.engine.Frames(1);
    if (picture.setUp) picture.setUp(window);
    screen.engine.Frames(2);
    screen.Save(picture.name);
    window.SetActive(false);
  }
  EXPECT_EQ(screen.engine.Errors(), 0) << screen.engine.LogText();
}

}  // namespace
