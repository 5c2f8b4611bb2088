#pragma once

// Virtual cameras: placements that a real camera's brain takes on. Each virtual camera follows a target (keeping an
// offset, with damping) and looks at one; the brain on a Camera's object gives the camera the pose and lens of the
// live virtual camera, the enabled one of highest priority (among equals, the one enabled last), and blends over
// `defaultBlend` seconds when that changes. Deactivating a virtual camera's object takes it out of the choice.

#include <cstdint>
#include <vector>

#include "core/maths/quaternion.h"
#include "core/maths/vector3.h"
#include "core/object.h"
#include "core/type_builder.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

enum class CameraBlendStyle : uint8_t { Cut, EaseInOut, Linear };
REFLECT_ENUM(CameraBlendStyle, Cut, EaseInOut, Linear);
/// How a follow offset is read: along the world's axes, or along the target's (turning with it).
enum class FollowBinding : uint8_t { World, Target };
REFLECT_ENUM(FollowBinding, World, Target);

struct CameraLens {
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float orthographicSize = 5;
  REFLECT(CameraLens);
};

class VirtualCamera : public Component {
 public:
  VirtualCamera();
  ~VirtualCamera() override;

  int priority = 10;
  /// What to follow and what to look at; either may be empty. Without a follow target the virtual camera stays
  /// where its own transform is; without a look-at target it keeps its own rotation.
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  Vector3 followOffset{0, 10, -10};
  FollowBinding binding = FollowBinding::World;
  /// Seconds to close most of the distance to the followed place (0 follows exactly).
  float followDamping = 0;
  /// Seconds to turn most of the way to the look-at target (0 turns at once).
  float lookAtDamping = 0;
  CameraLens lens;

  /// Whether a brain takes its pose from this one now.
  bool IsLive() const;
  /// Moves the virtual camera's own transform to where it wants to be after `deltaTime` seconds (damped). A negative
  /// time jumps there at once.
  void UpdatePose(float deltaTime);
  /// Forgets the damping's state, so that the next update jumps to the target.
  void Snap() { snapped_ = false; }

  /// The enabled virtual cameras, in the order they were enabled.
  static std::vector<VirtualCamera*> All();

  // Hooks.
  void OnEnable() override;
  void OnDisable() override;

  REFLECT(VirtualCamera);

 private:
  friend class CameraBrain;
  int listIndex_ = -1;
  uint64_t enabledAt_ = 0;
  bool snapped_ = false;
};

class Camera;

class CameraBrain : public Component {
 public:
  CameraBlendStyle defaultBlendStyle = CameraBlendStyle::EaseInOut;
  /// Seconds a blend between two virtual cameras takes.
  float defaultBlend = 1.5f;

  /// The live virtual camera (the one blended to), or null.
  VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
  bool IsBlending() const { return blending_; }
  /// Chooses the live virtual camera, advances it and the blend by `deltaTime` seconds and poses the camera. The late
  /// frame hook calls it with the frame's time.
  void ManualUpdate(float deltaTime);

  // Hooks.
  void OnLateFrame() override;

  REFLECT(CameraBrain);

 private:
  Ref<VirtualCamera> active_;
  bool blending_ = false;
  float blendTime_ = 0;
  Vector3 fromPosition_;
  Quaternion fromRotation_;
  CameraLens fromLens_;
  bool hasPose_ = false;
};

}  // namespace Engine
