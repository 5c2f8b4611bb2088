/*
 * Activates the object of the camera entry chosen by key and deactivates those of the other
 * entries. Switch records the entry in current_ and CurrentKey, and LiveCamera resolves current_
 * again for the two target setters. The index refers to whichever list CameraList returns at that
 * moment, so it is read through Current.
 */
#include "game/flow/camera_manager.h"

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "sdk/abtest/ab_test_setting.h"

const std::vector<CameraData>& CameraManager::CameraList() const {
  return ABTestSetting::Ins().NearCameraParam() ? Cameras2 : Cameras;
}

const CameraData* CameraManager::Current() const {
  const std::vector<CameraData>& list = CameraList();
  // An index left over from a longer list gives null: with current_ at 4 and three entries there
  // is no live camera.
  return current_ >= 0 && current_ < int(list.size()) ? &list[size_t(current_)] : nullptr;
}

const CameraData* CameraManager::GetCamera(const std::string& key) const {
  for (const CameraData& data : CameraList()) {
    if (data.Key == key) return &data;
  }
  return nullptr;
}

Engine::VirtualCamera* CameraManager::LiveCamera() const {
  const CameraData* current = Current();
  return current ? current->Camera.Get() : nullptr;
}

void CameraManager::Switch(const std::string& key, Engine::Transform* follow, Engine::Transform* lookAt) {
  // The key alone does not decide. CurrentKey is a registered field and can match while current_
  // is still -1; live is then null and the switch goes on.
  if (CurrentKey == key) {
    const Engine::VirtualCamera* live = LiveCamera();
    if (live && live->follow.Get() == follow && live->lookAt.Get() == lookAt) return;
  }
  // Tested before the loop, which would deactivate every entry's object for an unknown key.
  if (!GetCamera(key)) return;
  const std::vector<CameraData>& list = CameraList();
  bool found = false;
  for (size_t i = 0; i < list.size(); ++i) {
    const bool live = !found && list[i].Key == key;
    if (live) {
      found = true;
      current_ = int(i);
      CurrentKey = key;
    }
    if (Engine::VirtualCamera* camera = list[i].Camera.Get()) camera->Owner().SetActive(live);
  }
  // The setters act on LiveCamera, so they must come after the loop has set current_.
  SetFollow(follow);
  SetLookAt(lookAt);
}

void CameraManager::SetFollow(Engine::Transform* target) {
  if (!target) return;
  if (Engine::VirtualCamera* live = LiveCamera()) live->follow = Core::Ref<Engine::Transform>(target);
}

void CameraManager::SetLookAt(Engine::Transform* target) {
  if (!target) return;
  if (Engine::VirtualCamera* live = LiveCamera()) live->lookAt = Core::Ref<Engine::Transform>(target);
}

void CameraManager::OnCreate() {
  GameEntityOf<CameraManager>::OnCreate();
  // If the list lacks DefaultCamera, current_ stays -1 and no camera object is touched.
  Switch(DefaultCamera, nullptr, nullptr);
}

void Describe(Core::TypeBuilder<CameraData>& type) {
  type.Name("CameraData").Module("Game").Field("Key", &CameraData::Key).Field("Camera", &CameraData::Camera);
}

void Describe(Core::TypeBuilder<CameraManager>& type) {
  type.Name("CameraManager")
      .Module("Game")
      .Base<GameEntity>()
      .Field("DefaultCamera", &CameraManager::DefaultCamera)
      .Field("Camera", &CameraManager::Camera)
      .Field("Cameras", &CameraManager::Cameras)
      .Field("Cameras2", &CameraManager::Cameras2)
      .Field("CurrentKey", &CameraManager::CurrentKey);
}
