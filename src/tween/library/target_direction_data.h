#pragma once

#include "engine/scene/transform.h"
#include "tween/fwd.h"

namespace Zyn::Movrakit {

enum class TargetDirectionMode : int32_t { TransformForward = 0, CustomValue = 1 };
REFLECT_ENUM(TargetDirectionMode, TransformForward, CustomValue);

/// A direction given as a transform's current forward axis or as a fixed vector.
class TargetDirectionData {
 public:
  TargetDirectionData() = default;
  /// A fixed direction.
  TargetDirectionData(Vector3 direction) : Mode(TargetDirectionMode::CustomValue), Direction(direction) {}

  TargetDirectionMode Mode = TargetDirectionMode::TransformForward;
  Ref<Engine::Transform> Transform;
  Vector3 Direction = Vector3::forward;

  /// The fixed vector; the transform's forward axis; the world forward (0, 0, 1) without a live transform or for
  /// another mode. The argument is not consulted.
  Vector3 GetPosition(const Engine::Transform* target = nullptr) const;
  operator Vector3() const { return GetPosition(); }
  /// No transform, TransformForward, (0, 0, 1).
  void Reset();
  REFLECT(TargetDirectionData);
};

}  // namespace Zyn::Movrakit
