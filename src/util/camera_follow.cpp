/*
 * Moves an object toward a goal set by its target and then turns it, in one step shared by three
 * engine callbacks. A callback passes its time step on only when `UpdateMode` names it, so a given
 * mode is driven by one of them. The step writes the position before it works out the angles,
 * because the look direction must start from the place just reached. Disabled axes get their
 * current values back right before each write.
 */
#include "util/camera_follow.h"

#include <algorithm>

#include "core/maths/mathf.h"
#include "core/maths/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Zyn::Util {
namespace {

// Chooses axis by axis: next (5, 6, 7) and current (1, 2, 3) with only y off give (5, 2, 7).
Vector3 Keep(Vector3 next, Vector3 current, bool x, bool y, bool z) {
  return {x ? next.x : current.x, y ? next.y : current.y, z ? next.z : current.z};
}

}  // namespace

void CameraFollow::UpdateInternal(float deltaTime) {
  Transform* target = Target.Get();
  if (!target) return;
  Transform& self = GetTransform();

  const Vector3 current = self.Position();
  const Vector3 goal = target->Position() + Position;
  Vector3 position = goal;
  // With `MoveSpeed` 5 and a step of 0.02 s the product is 0.1: MoveTowards covers up to 0.1
  // units, Lerp a tenth of the remaining way. The default speed of 0 leaves the object in place in
  // both modes.
  if (MoveInterpolationMode == InterpolationType::MoveTowards)
    position = Vector3::MoveTowards(current, goal, MoveSpeed * deltaTime);
  else if (MoveInterpolationMode == InterpolationType::Lerp)
    position = Vector3::Lerp(current, goal, MoveSpeed * deltaTime);
  self.SetPosition(Keep(position, current, EnablePosX, EnablePosY, EnablePosZ));

  const Vector3 angles = self.EulerAngles();
  Vector3 goalAngles = angles;
  switch (RotateMode) {
    case RotateType::Normal: goalAngles = Rotation; break;
    case RotateType::LookAtTarget:
      goalAngles = Quaternion::LookRotation(target->Position() - self.Position()).EulerAngles() + Rotation;
      break;
    case RotateType::KeepTargetForward: goalAngles = target->EulerAngles() + Rotation; break;
  }
  Vector3 next = goalAngles;
  const float step = RotateSpeed * deltaTime;
  // MoveTowards gives each axis the full step on its own. Lerp blends whole orientations, so a
  // disabled axis can change in `next` until Keep restores it.
  if (RotateInterpolationMode == InterpolationType::MoveTowards)
    next = {Mathf::MoveTowards(angles.x, goalAngles.x, step), Mathf::MoveTowards(angles.y, goalAngles.y, step),
            Mathf::MoveTowards(angles.z, goalAngles.z, step)};
  else if (RotateInterpolationMode == InterpolationType::Lerp)
    next = Quaternion::Lerp(Quaternion::Euler(angles), Quaternion::Euler(goalAngles), step).EulerAngles();
  self.SetEulerAngles(Keep(next, angles, EnableRotX, EnableRotY, EnableRotZ));
}

void CameraFollow::OnFrame() {
  if (UpdateMode == UpdateType::Update) UpdateInternal(Engine::Time::DeltaTime());
}

void CameraFollow::OnLateFrame() {
  if (UpdateMode == UpdateType::LateUpdate) UpdateInternal(Engine::Time::DeltaTime());
}

void CameraFollow::OnFixedStep() {
  if (UpdateMode == UpdateType::FixedUpdate) UpdateInternal(Engine::Time::FixedDeltaTime());
}

// The registered names are separate strings, so renaming a member does not rename its entry here.
void Describe(TypeBuilder<CameraFollow>& type) {
  type.Name("CameraFollow", "Zyn.Util")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("Target", &CameraFollow::Target)
      .Field("UpdateMode", &CameraFollow::UpdateMode)
      .Field("Position", &CameraFollow::Position)
      .Field("MoveInterpolationMode", &CameraFollow::MoveInterpolationMode)
      .Field("EnablePosX", &CameraFollow::EnablePosX)
      .Field("EnablePosY", &CameraFollow::EnablePosY)
      .Field("EnablePosZ", &CameraFollow::EnablePosZ)
      .Field("MoveSpeed", &CameraFollow::MoveSpeed)
      .Field("Rotation", &CameraFollow::Rotation)
      .Field("RotateMode", &CameraFollow::RotateMode)
      .Field("RotateInterpolationMode", &CameraFollow::RotateInterpolationMode)
      .Field("EnableRotX", &CameraFollow::EnableRotX)
      .Field("EnableRotY", &CameraFollow::EnableRotY)
      .Field("EnableRotZ", &CameraFollow::EnableRotZ)
      .Field("RotateSpeed", &CameraFollow::RotateSpeed);
}

}  // namespace Zyn::Util
