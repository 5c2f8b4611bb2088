/*
 * Builds a play scene over a private copy of the game's content, with short upgrade tables of
 * known prices written over it. The constructor does all the set-up in a fixed order: copy, scene,
 * tables, upgrade manager and, if asked, player, screen and interface root. The two helpers then
 * work on the same engine, which the caller owns and must keep alive as long as the scene.
 */
#pragma once

// The shipped content in the test's own folder with a profile, upgrade tracks of five rows and, when asked, the
// shipped interface root, for the purchase tests.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/template.h"
#include "engine/scene/scene_object.h"
#include "game/config/upgrade_manager.h"
#include "gameplay/play_scene.h"
#include "ui/framework/ui_controller.h"
#include "ui/purchase/reward_ad_countdown_button.h"

namespace Testing {

class PurchaseScene {
 public:
  explicit PurchaseScene(TestEngine& engine, bool withInterface = false) : engine_(engine) {
    // Comes before the tables below, because overwrite_existing would replace files of the same
    // name with the shipped ones.
    std::filesystem::copy(SourcePath("content"), engine.DataFolder().Path() + "/content",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    play_ = std::make_unique<PlayScene>(engine);
    const std::string rows = "1,1\n2,2\n3,3\n4,4\n5,5\n";
    engine.DataFolder().Write("content/Config/CapacityData.csv", "ID,Value,CostCoin,CostDiamond\n" + Priced(rows));
    engine.DataFolder().Write("content/Config/MoveSpeedData.csv", "ID,Value,CostCoin,CostDiamond\n" + Priced(rows));
    engine.DataFolder().Write("content/Config/BrushData.csv",
                              "ID,Value,MoveSpeed,Prefab,ScaleX,ScaleZ,RequireSpeed,CostCoin,CostDiamond\n"
                              "1,1,0,Sweeper/Brush,1,1,0,10,0\n2,2,0,Sweeper/Brush,1,1,0,10,0\n"
                              "3,3,0,Sweeper/Brush,1,1,0,10,0\n4,4,0,Sweeper/Brush,1,1,0,10,0\n"
                              "5,5,0,Sweeper/Brush,1,1,0,10,0\n");
    Engine::SceneObject::Create("Upgrade").AddComponent<UpgradeManager>();
    // Without the interface the set-up ends here, and player and controller stay null.
    if (!withInterface) return;
    player = &play_->MakePlayer();
    engine.OpenScreen(540, 960);
    const Core::Ref<Engine::Template> root = Engine::Resources::Load<Engine::Template>("UI/UIRoot");
    if (!root) throw Core::InvalidOperationError("no interface root");
    Engine::Instantiate(*root->Root());
    controller = UIController::Ins.Get();
  }

  /// A video button of its own for the product `id`.
  RewardAdCountdownButton& Button(const std::string& id, int target) {
    auto& button = Engine::SceneObject::Create("Watch " + id).AddComponent<RewardAdCountdownButton>();
    button.id = id;
    button.targetCount = target;
    // id and targetCount are set before this frame runs, so the button's first frame already sees
    // them.
    engine_.Frames(1);
    return button;
  }

  /// Draws a few frames and keeps the picture as ui/<name>.png in the build folder.
  void Save(const std::string& name) {
    engine_.Frames(3);
    std::filesystem::create_directories(BuildPath("ui"));
    engine_.SaveFrame(BuildPath("ui/" + name + ".png"));
  }

  Player* player = nullptr;
  UIController* controller = nullptr;

 private:
  // Appends a cost of 10 coins and 0 diamonds to each row: "2,2" becomes "2,2,10,0". The last row
  // needs its newline too, because end + 1 must step past one; from npos it would wrap to 0 and
  // start over.
  static std::string Priced(const std::string& rows) {
    std::string out;
    size_t start = 0;
    while (start < rows.size()) {
      const size_t end = rows.find('\n', start);
      out += rows.substr(start, end - start) + ",10,0\n";
      start = end + 1;
    }
    return out;
  }

  TestEngine& engine_;
  std::unique_ptr<PlayScene> play_;
};

}  // namespace Testing
