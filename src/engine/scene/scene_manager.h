#pragma once

// Loading and unloading scenes.
//
// A single load replaces every loaded scene: their objects get disable and destroy hooks, except those kept across
// scenes. An additive load adds a scene. Scenes are built by the scene source (the content loader), whole, and then
// awakened. A background load makes progress over frames; while its activation is held, progress stops at 0.9.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/delegate.h"
#include "engine/fwd.h"

namespace Engine {

enum class LoadMode { Single, Additive };

/// A background scene load.
class SceneLoad {
 public:
  /// 0 to 0.9 while loading; 0.9 while activation is held; 1 once the scene is active.
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  /// When false, the load stops at 0.9 until it is set true again.
  bool allowSceneActivation = true;
  /// Called once, when the scene is active.
  Action completed;

 private:
  friend class SceneManager;
  std::string name_;
  LoadMode mode_ = LoadMode::Single;
  float progress_ = 0;
  bool done_ = false;
  std::shared_ptr<void> work_;  // what the scene source prepared in the background
};

/// Builds the named scene into `scene` (between BeginBuild and Awaken). The content loader installs it.
struct SceneSource {
  /// Whether a scene of this name exists.
  std::function<bool(std::string_view name)> exists;
  /// Reads and checks the scene's files; may run on a worker thread. Raises on a fault.
  std::function<std::shared_ptr<void>(std::string_view name)> prepare;
  /// Makes the objects of a prepared scene, on the main thread.
  std::function<void(Scene& scene, const std::shared_ptr<void>& prepared)> build;
};

class SceneManager {
 public:
  static void SetSource(SceneSource source);

  /// The scene that new objects go to.
  static Scene& ActiveScene();
  static void SetActiveScene(Scene& scene);
  static std::vector<Scene*> LoadedScenes();
  static Scene* GetSceneByName(std::string_view name);

  /// Loads at once. An unknown name raises ArgumentError.
  static Scene& LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
  /// Loads in the background; the scene becomes active in a later frame.
  static std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single);
  static void UnloadScene(Scene& scene);

  /// Called after a scene was loaded and awakened.
  static std::vector<ActionOf<Scene&>>& SceneLoaded();

  /// Advances background loads; the frame loop calls it once a frame.
  static void Pump();
  /// Unloads everything, kept objects included (at quit).
  static void UnloadAll();
};

/// Start-up hooks that run before and after the first scene loads, in registration order.
namespace Startup {
enum class When { BeforeFirstScene, AfterFirstScene };
void Register(When when, Action hook);
void Run(When when);
}  // namespace Startup

}  // namespace Engine
