#pragma once

// The shipped content as a test's resource root, with the classes of the program registered. When the shipped
// content has no game scene yet, a small stand-in "Main" takes its place: one object, "Level 1".

#include <filesystem>
#include <string>

#include "binding/register_binding_types.h"
#include "engine/assets/content_loader.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene_manager.h"
#include "game/game_types.h"
#include "runtime/runtime_types.h"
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

/// Where a test keeps a picture for a person to judge: "ui/<name>.png" in the build folder, which is made if missing.
inline std::string PicturePath(const std::string& name) {
  std::filesystem::create_directories(BuildPath("ui"));
  return BuildPath("ui/" + name + ".png");
}

}  // namespace Testing
