#pragma once

// The shipped interface root over a sunny stand-in for the game, for pictures of the windows: the shipped content is
// copied into the test's own folder, where the test adds its tables; a play field with a player stands behind.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/template.h"
#include "engine/ui/ui_builder.h"
#include "game/config/upgrade_manager.h"
#include "gameplay/play_scene.h"
#include "ui/framework/ui_controller.h"

namespace Testing {

class LookScene {
 public:
  /// `tables` writes the config tables into the folder before anything reads them.
  template <class WriteTables>
  LookScene(TestEngine& engine, WriteTables tables) : engine_(engine) {
    std::filesystem::copy(SourcePath("content"), engine.DataFolder().Path() + "/content",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    play_ = std::make_unique<PlayScene>(engine);
    tables(engine.DataFolder());
    Engine::SceneObject::Create("Upgrade").AddComponent<UpgradeManager>();
    player = &play_->MakePlayer();
    engine.OpenScreen(540, 960);

    Engine::SceneObject& backdrop = Engine::UiTest::MakeCanvas("Backdrop");
    Engine::UiTest::AddImage(Engine::UiTest::Stretched("Sky", &backdrop.GetTransform()),
                             Core::Color{0.45f, 0.78f, 0.95f, 1});
    Engine::UiTest::AddImage(Engine::UiTest::Element("Sand", &backdrop.GetTransform(), {0, -560}, {1080, 800}),
                             Core::Color{0.96f, 0.86f, 0.6f, 1});
    const Core::Ref<Engine::Template> root = Engine::Resources::Load<Engine::Template>("UI/UIRoot");
    if (!root) throw Core::InvalidOperationError("no interface root");
    this->root = &Engine::Instantiate(*root->Root());
    controller = UIController::Ins.Get();
  }

  /// Draws a few frames and keeps the picture as ui/<name>.png in the build folder.
  void Save(const std::string& name) {
    engine_.Frames(3);
    std::filesystem::create_directories(BuildPath("ui"));
    engine_.SaveFrame(BuildPath("ui/" + name + ".png"));
  }

  Player* player = nullptr;
  Engine::SceneObject* root = nullptr;
  UIController* controller = nullptr;

 private:
  TestEngine& engine_;
  std::unique_ptr<PlayScene> play_;
};

}  // namespace Testing
