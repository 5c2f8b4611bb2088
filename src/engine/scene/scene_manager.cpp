#include "engine/scene/scene_manager.h"

#include <deque>
#include <exception>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/type.h"  // scene.h uses REFLECT without it
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"

namespace Engine {
namespace {

struct State {
  SceneSource source;
  std::vector<ActionOf<Scene&>> sceneLoaded;
  // Background loads, in the order they were asked for; the first one makes progress, the rest wait behind it.
  std::deque<std::shared_ptr<SceneLoad>> loads;
};

State& TheState() {
  static State state;
  return state;
}

void CheckExists(std::string_view name) {
  const SceneSource& source = TheState().source;
  if (!source.exists || !source.prepare || !source.build) {
    throw InvalidOperationError("no scene source is installed, so the scene " + std::string(name) + " cannot load");
  }
  if (!source.exists(name)) throw ArgumentError("there is no scene named " + std::string(name), "name");
}

void UnloadLoaded() {
  // Unloading runs hooks, which may load or unload scenes too; take the list as it is now.
  const std::vector<Scene*> scenes = Scene::Loaded();
  for (Scene* scene : scenes) {
    if (scene->IsLoaded()) Scene::Unload(*scene);
  }
}

// Builds a prepared scene and brings it to life.
Scene& Activate(std::string_view name, LoadMode mode, const std::shared_ptr<void>& prepared) {
  if (mode == LoadMode::Single) UnloadLoaded();
  Scene& scene = Scene::CreateLoaded(std::string(name));
  scene.BeginBuild();
  try {
    TheState().source.build(scene, prepared);
  } catch (...) {
    Scene::Unload(scene);
    throw;
  }
  scene.Awaken();
  if (mode == LoadMode::Single) Scene::SetActive(scene);

  std::vector<ActionOf<Scene&>>& listeners = TheState().sceneLoaded;
  for (size_t i = 0; i < listeners.size(); ++i) {
    // A copy: a listener may add or remove listeners.
    const ActionOf<Scene&> listener = listeners[i];
    try {
      listener(scene);
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
  return scene;
}

}  // namespace

void SceneManager::SetSource(SceneSource source) { TheState().source = std::move(source); }

Scene& SceneManager::ActiveScene() { return Scene::Active(); }
void SceneManager::SetActiveScene(Scene& scene) { Scene::SetActive(scene); }
std::vector<Scene*> SceneManager::LoadedScenes() { return Scene::Loaded(); }

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (Scene* scene : Scene::Loaded()) {
    if (scene->Name() && *scene->Name() == name) return scene;
  }
  return nullptr;
}

Scene& SceneManager::LoadScene(std::string_view name, LoadMode mode) {
  CheckExists(name);
  const std::shared_ptr<void> prepared = TheState().source.prepare(name);
  return Activate(name, mode, prepared);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name, LoadMode mode) {
  CheckExists(name);
  auto load = std::make_shared<SceneLoad>();
  load->name_ = std::string(name);
  load->mode_ = mode;
  TheState().loads.push_back(load);
  return load;
}

void SceneManager::UnloadScene(Scene& scene) { Scene::Unload(scene); }

std::vector<ActionOf<Scene&>>& SceneManager::SceneLoaded() { return TheState().sceneLoaded; }

void SceneManager::Pump() {
  std::deque<std::shared_ptr<SceneLoad>>& loads = TheState().loads;
  if (loads.empty()) return;
  const std::shared_ptr<SceneLoad> load = loads.front();
  // One stage a frame: first the files are read, then, once activation is allowed, the scene is built.
  if (!load->work_) {
    try {
      load->work_ = TheState().source.prepare(load->name_);
    } catch (...) {
      loads.pop_front();
      throw;
    }
    if (!load->work_) load->work_ = std::make_shared<int>(0);  // a source that prepares nothing
    load->progress_ = 0.9f;
    return;
  }
  if (!load->allowSceneActivation) return;
  loads.pop_front();
  const std::shared_ptr<void> prepared = std::move(load->work_);
  Activate(load->name_, load->mode_, prepared);
  load->progress_ = 1;
  load->done_ = true;
  if (load->completed) {
    try {
      // A copy: the callback may replace itself.
      const Action completed = load->completed;
      completed();
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
}

void SceneManager::UnloadAll() {
  TheState().loads.clear();
  UnloadLoaded();
  for (SceneObject* root : Scene::Kept().RootObjects()) DestroyImmediate(*root);
}

namespace Startup {
namespace {

struct Hooks {
  std::vector<Action> before;
  std::vector<Action> after;
  size_t beforeRun = 0;  // hooks that have run
  size_t afterRun = 0;
};

Hooks& TheHooks() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

void Register(When when, Action hook) {
  (when == When::BeforeFirstScene ? TheHooks().before : TheHooks().after).push_back(std::move(hook));
}

void Run(When when) {
  Hooks& hooks = TheHooks();
  std::vector<Action>& list = when == When::BeforeFirstScene ? hooks.before : hooks.after;
  size_t& run = when == When::BeforeFirstScene ? hooks.beforeRun : hooks.afterRun;
  // By index: a hook may register more, which run in the same call.
  while (run < list.size()) {
    const Action hook = list[run++];
    try {
      hook();
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
}

}  // namespace Startup

}  // namespace Engine
