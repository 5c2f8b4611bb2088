/*
 * Each frame, finds the camera, picks a direction by `Mode` and sets the object's rotation from
 * it.
 */
#include "util/face_to_camera.h"

#include "core/maths/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Zyn::Util {

// The main camera is stored in `Camera` once found, so a later change of main camera isn't
// followed while that one lives. Without a camera the rotation stays as it was.
void FaceToCamera::OnFrame() {
  if (!Camera.Get()) Camera = Ref<Engine::Camera>(Engine::Camera::Main());
  Engine::Camera* camera = Camera.Get();
  if (!camera) return;
  const Transform& eye = camera->GetTransform();
  Transform& self = GetTransform();
  Vector3 direction = Vector3::forward;
  if (Mode == FaceToMode::SelfForward)
    direction = self.Position() - eye.Position();
  else if (Mode == FaceToMode::CameraForward)
    direction = eye.Forward();
  self.SetRotation(Quaternion::LookRotation(direction, eye.Up()));
}

void Describe(TypeBuilder<FaceToCamera>& type) {
  type.Name("FaceToCamera", "Zyn.Util")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("Camera", &FaceToCamera::Camera)
      .Field("Mode", &FaceToCamera::Mode);
}

}  // namespace Zyn::Util
