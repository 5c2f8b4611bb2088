#pragma once

// Moves `RevolutionSelf` on an orbit around `RevolutionTarget` at `RevolutionSpeed` degrees a second of game time.
// The orbit's radius is the distance between the two when the component is created; x follows the cosine and both y
// and z the sine, each scaled by its axis factor and offset by its deviation. Main thread only.

#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "extensions/zyn.h"

namespace Zyn::Physical {

class Revolution final : public Behaviour {
 public:
  Ref<Transform> RevolutionTarget;
  Ref<Transform> RevolutionSelf;
  float XDeviation = 0;
  float YDeviation = 0;
  float ZDeviation = 0;
  float XRotateSpeed = 2;
  float YRotateSpeed = 2;
  float ZRotateSpeed = 2;
  /// Degrees a second.
  float RevolutionSpeed = 50;
  /// Kept for designers; the engine draws no debug lines.
  bool ShowGizmos = false;

  /// Degrees, 0 to 360.
  float Angle() const { return angle_; }
  float Radius() const { return radius_; }
  /// The orbit's point at `radians`.
  Vector3 OrbitPoint(float radians) const;

  void OnCreate() override;
  void OnFrame() override;

  REFLECT(Revolution);

 private:
  float radius_ = 0;
  float angle_ = 0;
};

}  // namespace Zyn::Physical
