/*
 * Resolves a direction afresh at each call, so a turning transform is followed while a custom
 * vector stays put. A missing transform falls through to the final return instead of failing.
 */
#include "tween/library/target_direction_data.h"

#include "core/type_builder.h"

namespace Zyn::Movrakit {

Vector3 TargetDirectionData::GetPosition(const Engine::Transform*) const {
  if (Mode == TargetDirectionMode::CustomValue) return Direction;
  if (Mode == TargetDirectionMode::TransformForward) {
    if (const Engine::Transform* transform = Transform.Get()) return transform->Forward();
  }
  return Vector3::forward;
}

void TargetDirectionData::Reset() {
  // Dropping the reference keeps a reused object from following its former transform.
  Transform = nullptr;
  Mode = TargetDirectionMode::TransformForward;
  Direction = Vector3::forward;
}

void Describe(TypeBuilder<TargetDirectionData>& type) {
  type.Name("TargetDirectionData", "Zyn.Movrakit")
      .Module("Zyn")
      .Field("Mode", &TargetDirectionData::Mode)
      .Field("Transform", &TargetDirectionData::Transform)
      .Field("Direction", &TargetDirectionData::Direction);
}

}  // namespace Zyn::Movrakit
