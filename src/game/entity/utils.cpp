/*
 * Answers the network test, finds the two cameras and converts points between them. Both cameras
 * go through one lookup that keeps its result in a file-level reference, and WorldToUIPosition
 * requires both of them to exist.
 */
#include "game/entity/utils.h"

#include "engine/routines/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"

namespace Utils {
namespace {

Engine::Camera* CameraOf(Core::Ref<Engine::Camera>& cache, std::string_view objectName) {
  if (!cache) {
    Engine::SceneObject* object = Engine::SceneObject::Find(objectName);
    // While nothing is found the cache stays empty, so the next call searches by name again.
    cache = object ? Core::Ref<Engine::Camera>(object->GetComponent<Engine::Camera>()) : nullptr;
  }
  return cache.Get();
}

Core::Ref<Engine::Camera> cameraGame_;
Core::Ref<Engine::Camera> cameraUI_;

}  // namespace

bool CheckNetworkOk() { return Engine::Environment::IsOnline(); }

Engine::Camera* cameraGame() { return CameraOf(cameraGame_, "Camera_game"); }
Engine::Camera* cameraUI() { return CameraOf(cameraUI_, "UI Camera"); }

Core::Vector3 WorldToUIPosition(const Core::Vector3& worldPos) {
  Engine::Camera& game = Core::Require(cameraGame());
  Engine::Camera& ui = Core::Require(cameraUI());
  return ui.ScreenToWorldPoint(game.WorldToScreenPoint(worldPos));
}

// The action is taken by value, so the coroutine frame keeps it across the wait.
Engine::Routine DelayAction(Core::Action action, float delayTime) {
  co_yield Engine::WaitForSeconds(delayTime);
  if (action) action();
}

}  // namespace Utils
