#pragma once

// The shipped content as a test's resource root, with the classes of the program registered. When the shipped
// content has no game scene yet, a small stand-in "Main" takes its place: one object, "Level 1".

#include <filesystem>
#include <string>

#include "binding/register_binding_types.h"
#include "core/errors.h"
#include "engine/assets/content_loader.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/game_types.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_state.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "support/paths.h"
#include "util/util_types.h"

namespace Testing {

/// Points the resources and the scene source at `folder`, linking it to every shipped file on the first call.
inline void UseGameContent(const TemporaryFolder& folder) {
  namespace fs = std::filesystem;
  const fs::path content = SourcePath("content");
  const fs::path root = folder / "content";
  if (!fs::exists(root)) {
    fs::create_directories(root / "scenes");
    for (const fs::directory_entry& entry : fs::directory_iterator(content)) {
      if (entry.path().filename() == "scenes") continue;
      fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(content / "scenes")) {
      fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
    }
    if (!fs::exists(root / "scenes/Main.yaml")) {
      folder.Write("content/scenes/Main.yaml", "objects:\n  - name: Level 1\n");
    }
  }
  Zyn::Runtime::RegisterTypes();
  Zyn::Util::RegisterTypes();
  Zyn::DataBinding::RegisterBindingTypes();
  RegisterGameTypes();
  Engine::Resources::SetRoot(root.string());
  Engine::SceneManager::SetSource(Engine::ContentLoader::MakeSceneSource());
}

/// The running level can be played: the Gaming phase, no level loading, and the joystick on.
inline bool LevelPlaying() {
  Player* player = Player::Main();
  return GameManager::Ins && GameManager::Ins->GamePhase == GamePhaseType::Gaming && LevelManager::Ins &&
         !LevelManager::Ins->IsLoading() && player && player->State->EnableInput;
}

/// Runs the engine until the running level can be played; throws with the log when 20 s of game time do not do it.
inline void WaitUntilPlaying(TestEngine& engine) {
  for (double t = 0; t < 20 && !LevelPlaying(); t += 0.1) engine.Seconds(0.1);
  if (!LevelPlaying()) throw Core::InvalidOperationError("the level never started\n" + engine.LogText());
}

/// Loads the shipped game scene "Main" over the shipped content and waits until its level can be played.
inline void PlayShippedGame(TestEngine& engine) {
  Zyn::Runtime::RegisterTypes();
  Zyn::Util::RegisterTypes();
  Zyn::DataBinding::RegisterBindingTypes();
  RegisterGameTypes();
  Engine::Resources::SetRoot(SourcePath("content"));
  Engine::SceneManager::SetSource(Engine::ContentLoader::MakeSceneSource());
  Engine::SceneManager::LoadScene("Main");
  WaitUntilPlaying(engine);
}

/// Where a test keeps a picture for a person to judge: "ui/<name>.png" in the build folder, which is made if missing.
inline std::string PicturePath(const std::string& name) {
  std::filesystem::create_directories(BuildPath("ui"));
  return BuildPath("ui/" + name + ".png");
}

}  // namespace Testing
