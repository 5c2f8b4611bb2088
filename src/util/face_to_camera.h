#pragma once

// Turns its object every frame to face a camera (the main camera when none is set), with the camera's up as up:
// along the camera's forward (`CameraForward`), or away from the camera (`SelfForward`). Main thread only.

#include <cstdint>

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "extensions/zyn.h"

namespace Zyn::Util {

/// Any other value looks along the world's forward axis.
enum class FaceToMode : int32_t { CameraForward = 1, SelfForward = 2 };
REFLECT_ENUM(FaceToMode, CameraForward, SelfForward);

class FaceToCamera : public Behaviour {
 public:
  Ref<Engine::Camera> Camera;
  FaceToMode Mode = FaceToMode::CameraForward;

  void OnFrame() override;

  REFLECT(FaceToCamera);
};

}  // namespace Zyn::Util
