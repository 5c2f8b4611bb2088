#pragma once

// A level in play for the heads-up display's tests: the play field of the player's tests with a level of recycle
// targets 10, 20 and 30 (level row: RewardCoin 60, RewardDiamond 4, Cost 5), a window controller with the display,
// its diamond offer and the win window, built in code with only the parts the tests read.

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/level_manager.h"
#include "game/level/level.h"
#include "gameplay/play_scene.h"
#include "ui/flow/ui_win.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_reward_diamond.h"

namespace Testing {

class HudScene {
 public:
  explicit HudScene(TestEngine& engine) : play(engine) {
    engine.DataFolder().Write("content/Config/LevelData.csv",
                              "ID,Value,Cost,RewardCoin,RewardDiamond\n1,0,5.9,60,4\n2,0,5.9,60,4\n3,0,5.9,60,4\n");
    engine.Frames(1);  // the game manager starts without a level manager, so it loads nothing
    SceneObject& levels = SceneObject::Create("Levels");
    manager = &levels.AddComponent<LevelManager>();
    SceneObject& levelObject = SceneObject::Create("Level");
    level = &levelObject.AddComponent<::Level>();
    level->LevelIndex = 1;
    level->RecycleTarget = {10, 20, 30};
    manager->Level = level;
    player = &play.MakePlayer();

    SceneObject& root = SceneObject::CreateWith<Engine::RectTransform>("UI");
    root.SetActive(false);
    SceneObject& hudObject = Element("UIGame", root);
    hud = &hudObject.AddComponent<UIGame>();
    for (int k = 0; k < 3; ++k) {
      hud->LevelStarTipList.emplace_back(&Element("Tip" + std::to_string(k), hudObject).AddComponent<Engine::Image>());
    }
    SceneObject& offerObject = Element("Offer", hudObject);
    offer = &offerObject.AddComponent<UIRewardDiamond>();
    offer->RewardDuration = 1;
    hud->UIRewardDiamond = offer;
    win = &Element("UIWin", root).AddComponent<UIWin>();
    ui = &root.AddComponent<UIController>();
    root.SetActive(true);
  }

  /// The display shown for a level whose player has just recycled enough for the third star, two frames on: the
  /// diamond offer is open.
  void ReachThirdStar(TestEngine& engine) {
    ui->ShowWindow<UIGame>();
    hud->Init();
    player->State->RecycleCount = 30;
    engine.Frames(2);
  }

  static SceneObject& Element(const std::string& name, SceneObject& parent) {
    SceneObject& object = SceneObject::CreateWith<Engine::RectTransform>(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object;
  }

  PlayScene play;
  LevelManager* manager = nullptr;
  ::Level* level = nullptr;
  Player* player = nullptr;
  UIController* ui = nullptr;
  UIGame* hud = nullptr;
  UIRewardDiamond* offer = nullptr;
  UIWin* win = nullptr;
};

}  // namespace Testing
