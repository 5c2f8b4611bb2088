#pragma once

// Chooses which of the scene's named virtual cameras drives the main camera, and what it follows and looks at.
// Exactly one camera object of the list is active after every successful switch; a key that the list lacks is
// ignored and the live camera stays. The list is Cameras2 while the A/B flag NearCamera is on, else Cameras, read
// anew at every use. On creation the manager switches to DefaultCamera.

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "game/entity/game_entity.h"

struct CameraData {
  std::string Key;
  Core::Ref<Engine::VirtualCamera> Camera;
  REFLECT(CameraData);
};

class CameraManager : public GameEntityOf<CameraManager> {
 public:
  std::string DefaultCamera;
  /// The main scene camera.
  Core::Ref<Engine::Camera> Camera;
  std::vector<CameraData> Cameras;
  std::vector<CameraData> Cameras2;
  std::string CurrentKey;

  const std::vector<CameraData>& CameraList() const;
  /// The live entry, or null before the first switch.
  const CameraData* Current() const;
  /// The first entry of that key, or null.
  const CameraData* GetCamera(const std::string& key) const;
  /// Makes the camera of that key live and sets its targets; a null target keeps the camera's own. Nothing when the
  /// key is already live with these very targets, or when the list lacks the key.
  void Switch(const std::string& key, Engine::Transform* follow = nullptr, Engine::Transform* lookAt = nullptr);
  /// Retargets the live camera; null keeps the current target.
  void SetFollow(Engine::Transform* target);
  void SetLookAt(Engine::Transform* target);

  void OnCreate() override;

  REFLECT(CameraManager);

 private:
  Engine::VirtualCamera* LiveCamera() const;
  // The entry's position in the list it was found in; -1 before the first switch.
  int current_ = -1;
};
