#pragma once

// Moves and turns its object after a target: toward the target's position plus `Position`, and toward angles that
// `RotateMode` picks plus `Rotation`, each by interpolation at its speed and only on the enabled axes. It runs every
// frame, late in every frame or every fixed step, by `UpdateMode`. Main thread only.

#include <cstdint>

#include "core/maths/vector3.h"
#include "engine/scene/behaviour.h"
#include "extensions/zyn.h"

namespace Zyn::Util {

enum class UpdateType : int32_t { Update = 0, LateUpdate = 1, FixedUpdate = 2 };
REFLECT_ENUM(UpdateType, Update, LateUpdate, FixedUpdate);
/// Lerp blends by speed × step, clamped to 0..1; MoveTowards moves by at most speed × step; any other value jumps
/// to the goal.
enum class InterpolationType : int32_t { Lerp = 0, MoveTowards = 1 };
REFLECT_ENUM(InterpolationType, Lerp, MoveTowards);
/// Normal: `Rotation` itself; LookAtTarget: toward the target, world up; KeepTargetForward: the target's angles;
/// each plus `Rotation`. Any other value keeps the current angles.
enum class RotateType : int32_t { Normal = 0, LookAtTarget = 1, KeepTargetForward = 2 };
REFLECT_ENUM(RotateType, Normal, LookAtTarget, KeepTargetForward);

class CameraFollow : public Behaviour {
 public:
  Ref<Transform> Target;
  UpdateType UpdateMode = UpdateType::FixedUpdate;
  Vector3 Position;
  InterpolationType MoveInterpolationMode = InterpolationType::Lerp;
  bool EnablePosX = true;
  bool EnablePosY = true;
  bool EnablePosZ = true;
  float MoveSpeed = 0;
  /// Euler degrees.
  Vector3 Rotation;
  RotateType RotateMode = RotateType::Normal;
  InterpolationType RotateInterpolationMode = InterpolationType::Lerp;
  bool EnableRotX = true;
  bool EnableRotY = true;
  bool EnableRotZ = true;
  float RotateSpeed = 0;

  /// One step of `deltaTime` seconds; nothing without a target.
  virtual void UpdateInternal(float deltaTime);

  void OnFrame() override;
  void OnLateFrame() override;
  void OnFixedStep() override;

  REFLECT(CameraFollow);
};

}  // namespace Zyn::Util
