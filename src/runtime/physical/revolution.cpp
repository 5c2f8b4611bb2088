/*
 * Fixes an orbit radius at creation, then advances an angle each frame and places the moving
 * transform at the matching point. The target's position is read again every frame, so the orbit
 * follows a moving target while its radius stays the same.
 */
#include "runtime/physical/revolution.h"

#include <cmath>

#include "engine/scene/time.h"

namespace Zyn::Physical {

void Revolution::OnCreate() {
  const Transform* target = RevolutionTarget.Get();
  const Transform* self = RevolutionSelf.Get();
  // With either transform missing the radius is 0, and the orbit shrinks to the target's position
  // plus the deviations.
  radius_ = target && self ? Vector3::Distance(target->Position(), self->Position()) : 0;
  angle_ = 0;
}

// Needs RevolutionTarget to be set, which OnFrame checks first. The axis factors stretch the
// radius: with radius 3 and factor 2, the point at 0 radians lies 6 units along x.
Vector3 Revolution::OrbitPoint(float radians) const {
  const Vector3 t = RevolutionTarget->Position();
  return {t.x + XDeviation + std::cos(radians) * radius_ * XRotateSpeed,
          t.y + YDeviation + std::sin(radians) * radius_ * YRotateSpeed,
          t.z + ZDeviation + std::sin(radians) * radius_ * ZRotateSpeed};
}

void Revolution::OnFrame() {
  Transform* self = RevolutionSelf.Get();
  if (!self || !RevolutionTarget) return;
  angle_ += RevolutionSpeed * Time::DeltaTime();
  // Keeps the angle small as time passes: 350 plus a step of 15 gives 365, which becomes 5.
  if (angle_ > 360) angle_ -= 360;
  self->SetPosition(OrbitPoint(angle_ * 0.017453292f));
}

void Describe(TypeBuilder<Revolution>& type) {
  type.Name("Revolution", "Zyn.Physical")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("RevolutionTarget", &Revolution::RevolutionTarget)
      .Field("RevolutionSelf", &Revolution::RevolutionSelf)
      .Field("XDeviation", &Revolution::XDeviation)
      .Field("YDeviation", &Revolution::YDeviation)
      .Field("ZDeviation", &Revolution::ZDeviation)
      .Field("XRotateSpeed", &Revolution::XRotateSpeed)
      .Field("YRotateSpeed", &Revolution::YRotateSpeed)
      .Field("ZRotateSpeed", &Revolution::ZRotateSpeed)
      .Field("RevolutionSpeed", &Revolution::RevolutionSpeed)
      .Field("ShowGizmos", &Revolution::ShowGizmos);
}

}  // namespace Zyn::Physical
