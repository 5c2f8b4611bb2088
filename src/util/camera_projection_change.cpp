/*
 * Runs a projection switch as a small state machine: OnFrame turns a request into a running
 * switch, and OnLateFrame advances it and stores the blend that Projection() hands out. The camera
 * keeps its old mode until the last step, and that mode is what tells the direction of the switch
 * on each frame.
 */
#include "util/camera_projection_change.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Zyn::Util {

Matrix4x4 CameraProjectionChange::Blend(const Matrix4x4& from, const Matrix4x4& to, float t) {
  t = std::clamp(t, 0.f, 1.f);
  Matrix4x4 blended;
  for (int i = 0; i < 16; ++i) blended[i] = from[i] + (to[i] - from[i]) * t;
  return blended;
}

void CameraProjectionChange::OnCreate() { Camera = Ref<Engine::Camera>(Owner().GetComponent<Engine::Camera>()); }

Matrix4x4 CameraProjectionChange::Projection() const {
  if (changing_) return blended_;
  const Engine::Camera* camera = Camera.Get();
  return camera ? camera->ProjectionMatrix() : Matrix4x4::identity;
}

void CameraProjectionChange::OnFrame() {
  if (changing_) {
    ChangeProjection = false;
  } else if (ChangeProjection) {
    currentT_ = 0;
    changing_ = true;
  }
}

void CameraProjectionChange::OnLateFrame() {
  Engine::Camera* camera = Camera.Get();
  if (!changing_ || !camera) return;
  // The camera yields only the matrix of its current mode, so the mode is flipped to read both and
  // then put back.
  const bool wasOrthographic = camera->orthographic;
  camera->orthographic = false;
  const Matrix4x4 perspective = camera->ProjectionMatrix();
  camera->orthographic = true;
  const Matrix4x4 orthographic = camera->ProjectionMatrix();
  camera->orthographic = wasOrthographic;

  // With 0.5 s for the switch and frames of 0.1 s, each frame adds 0.2.
  currentT_ += Engine::Time::DeltaTime() / ProjectionChangeTime;
  if (currentT_ >= 1) {
    changing_ = false;
    camera->orthographic = !wasOrthographic;
    return;
  }
  // At progress 0.25 the weight is 0.0625 when leaving orthographic and 0.5 when leaving
  // perspective.
  blended_ = wasOrthographic ? Blend(orthographic, perspective, currentT_ * currentT_)
                             : Blend(perspective, orthographic, std::sqrt(currentT_));
}

void Describe(TypeBuilder<CameraProjectionChange>& type) {
  type.Name("CameraProjectionChange", "Zyn.Util")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("Camera", &CameraProjectionChange::Camera)
      .Field("ProjectionChangeTime", &CameraProjectionChange::ProjectionChangeTime)
      .Field("ChangeProjection", &CameraProjectionChange::ChangeProjection);
}

}  // namespace Zyn::Util
