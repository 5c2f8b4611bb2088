/*
 * Resolves a point afresh at each call, from a fixed vector or a live transform. The setters
 * switch the mode together with the value, so the latest setter called decides the source.
 */
#include "tween/library/target_position_data.h"

#include "core/type_builder.h"

namespace Zyn::Movrakit {

Vector3 TargetPositionData::GetPosition() const {
  if (Mode == TargetPositionMode::CustomValue) return Position;
  if (Mode == TargetPositionMode::TransformPosition) {
    if (const Engine::Transform* transform = Transform.Get()) return transform->Position();
  }
  return Vector3::zero;
}

// Transform keeps its reference, which is ignored while the mode is CustomValue.
TargetPositionData& TargetPositionData::SetPosition(Vector3 position) {
  Mode = TargetPositionMode::CustomValue;
  Position = position;
  return *this;
}

// A null transform is accepted and makes GetPosition return (0, 0, 0); the stored Position is not
// used as a fallback.
TargetPositionData& TargetPositionData::SetTarget(Engine::Transform* transform) {
  Mode = TargetPositionMode::TransformPosition;
  Transform = transform;
  return *this;
}

void TargetPositionData::Reset() {
  Transform = nullptr;
  Mode = TargetPositionMode::TransformPosition;
  Position = Vector3::zero;
}

void Describe(TypeBuilder<TargetPositionData>& type) {
  type.Name("TargetPositionData", "Zyn.Movrakit")
      .Module("Zyn")
      .Field("Mode", &TargetPositionData::Mode)
      .Field("Transform", &TargetPositionData::Transform)
      .Field("Position", &TargetPositionData::Position);
}

}  // namespace Zyn::Movrakit
