#pragma once

// Switches a camera between perspective and orthographic projection over `ProjectionChangeTime` seconds, blending the
// two projections element by element: from perspective by the square root of the progress, from orthographic by its
// square. Setting `ChangeProjection` asks for a switch; a request during a switch is dropped. At the end the camera
// is in the other mode with that mode's own projection.
//
// The engine's camera computes its projection from its settings and takes no matrix, so the blend in between is
// kept in `Projection()` for whoever draws with it. Main thread only.

#include "core/maths/matrix4x4.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "extensions/zyn.h"

namespace Zyn::Util {

class CameraProjectionChange : public Behaviour {
 public:
  Ref<Engine::Camera> Camera;
  /// Seconds.
  float ProjectionChangeTime = 0.5f;
  bool ChangeProjection = false;

  bool Changing() const { return changing_; }
  /// The progress of the switch, 0 to 1.
  float Progress() const { return currentT_; }
  /// The projection of the last frame of a switch, or the camera's own.
  Matrix4x4 Projection() const;

  /// Each of the 16 elements from + (to - from) × t, t clamped to 0..1.
  static Matrix4x4 Blend(const Matrix4x4& from, const Matrix4x4& to, float t);

  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;

  REFLECT(CameraProjectionChange);

 private:
  bool changing_ = false;
  float currentT_ = 0;
  Matrix4x4 blended_;
};

}  // namespace Zyn::Util
