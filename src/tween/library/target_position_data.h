#pragma once

#include "engine/scene/transform.h"
#include "tween/fwd.h"

namespace Zyn::Movrakit {

enum class TargetPositionMode : int32_t { TransformPosition = 0, CustomValue = 1 };
REFLECT_ENUM(TargetPositionMode, TransformPosition, CustomValue);

/// A point given as a transform's current world position or as a fixed vector.
class TargetPositionData {
 public:
  TargetPositionData() = default;
  /// A fixed point.
  TargetPositionData(Vector3 position) : Mode(TargetPositionMode::CustomValue), Position(position) {}
  virtual ~TargetPositionData() = default;

  TargetPositionMode Mode = TargetPositionMode::TransformPosition;
  Ref<Engine::Transform> Transform;
  Vector3 Position;

  /// The fixed vector; the transform's world position; (0, 0, 0) without a live transform or for another mode.
  Vector3 GetPosition() const;
  operator Vector3() const { return GetPosition(); }
  TargetPositionData& SetPosition(Vector3 position);
  TargetPositionData& SetTarget(Engine::Transform* transform);
  /// No transform, TransformPosition, (0, 0, 0).
  virtual void Reset();
  REFLECT(TargetPositionData);
};

}  // namespace Zyn::Movrakit
