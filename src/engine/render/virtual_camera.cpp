#include "engine/render/virtual_camera.h"

#include <cmath>

#include "core/maths/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/enabled_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

EnabledList<VirtualCamera>& Cameras() {
  static auto* list = new EnabledList<VirtualCamera>;
  return *list;
}

uint64_t enableCounter = 0;

/// The share of the way to close this step, for damping that closes 95% in `seconds`.
float DampShare(float seconds, float deltaTime) {
  if (seconds <= 0 || deltaTime < 0) return 1;
  return 1 - std::pow(0.05f, deltaTime / seconds);
}

CameraLens LensOf(const Camera& camera) {
  return {camera.fieldOfView, camera.nearClipPlane, camera.farClipPlane, camera.orthographicSize};
}

}  // namespace

VirtualCamera::VirtualCamera() = default;
VirtualCamera::~VirtualCamera() { Cameras().Remove(listIndex_); }

void VirtualCamera::OnEnable() {
  enabledAt_ = ++enableCounter;
  snapped_ = false;
  Cameras().Add(this, listIndex_);
}

void VirtualCamera::OnDisable() { Cameras().Remove(listIndex_); }

std::vector<VirtualCamera*> VirtualCamera::All() {
  return Cameras().Items([](VirtualCamera& camera) -> int& { return camera.listIndex_; });
}

bool VirtualCamera::IsLive() const {
  for (CameraBrain* brain : FindObjectsOfType<CameraBrain>())
    if (brain->ActiveVirtualCamera() == this) return true;
  return false;
}

void VirtualCamera::UpdatePose(float deltaTime) {
  Transform& self = GetTransform();
  if (!snapped_) deltaTime = -1;
  snapped_ = true;
  if (const Transform* target = follow.Get()) {
    const Vector3 wanted =
        binding == FollowBinding::Target ? target->TransformPoint(followOffset) : target->Position() + followOffset;
    self.SetPosition(Vector3::LerpUnclamped(self.Position(), wanted, DampShare(followDamping, deltaTime)));
  }
  if (const Transform* target = lookAt.Get()) {
    const Vector3 direction = target->Position() - self.Position();
    if (direction.SqrMagnitude() > 1e-10f) {
      const Quaternion wanted = Quaternion::LookRotation(direction);
      self.SetRotation(Quaternion::Slerp(self.Rotation(), wanted, DampShare(lookAtDamping, deltaTime)));
    }
  }
}

void CameraBrain::OnLateFrame() { ManualUpdate(Engine::Time::DeltaTime()); }

void CameraBrain::ManualUpdate(float deltaTime) {
  Camera* camera = GetComponent<Camera>();
  if (!camera) return;
  Transform& transform = GetTransform();
  VirtualCamera* best = nullptr;
  // The list itself rather than a copy, which would cost an allocation a frame; nothing here enables or disables one.
  for (VirtualCamera* candidate : Cameras().Items([](VirtualCamera& camera) -> int& { return camera.listIndex_; })) {
    if (!best || candidate->priority > best->priority ||
        (candidate->priority == best->priority && candidate->enabledAt_ > best->enabledAt_))
      best = candidate;
  }
  if (!best) return;
  if (best != active_.Get()) {
    const bool first = !hasPose_ && !active_.IsSet();
    fromPosition_ = transform.Position();
    fromRotation_ = transform.Rotation();
    fromLens_ = LensOf(*camera);
    active_ = best;
    blendTime_ = 0;
    blending_ = !first && defaultBlendStyle != CameraBlendStyle::Cut && defaultBlend > 0;
  }
  hasPose_ = true;
  best->UpdatePose(deltaTime);
  const Transform& target = best->GetTransform();
  Vector3 position = target.Position();
  Quaternion rotation = target.Rotation();
  CameraLens lens = best->lens;
  if (blending_) {
    blendTime_ += std::max(deltaTime, 0.f);
    float t = Mathf::Clamp01(blendTime_ / defaultBlend);
    if (defaultBlendStyle == CameraBlendStyle::EaseInOut) t = t * t * (3 - 2 * t);
    position = Vector3::LerpUnclamped(fromPosition_, position, t);
    rotation = Quaternion::Slerp(fromRotation_, rotation, t);
    lens.fieldOfView = Mathf::Lerp(fromLens_.fieldOfView, lens.fieldOfView, t);
    lens.orthographicSize = Mathf::Lerp(fromLens_.orthographicSize, lens.orthographicSize, t);
    lens.nearClipPlane = Mathf::Lerp(fromLens_.nearClipPlane, lens.nearClipPlane, t);
    lens.farClipPlane = Mathf::Lerp(fromLens_.farClipPlane, lens.farClipPlane, t);
    if (blendTime_ >= defaultBlend) blending_ = false;
  }
  transform.SetPositionAndRotation(position, rotation);
  camera->fieldOfView = lens.fieldOfView;
  camera->orthographicSize = lens.orthographicSize;
  camera->nearClipPlane = lens.nearClipPlane;
  camera->farClipPlane = lens.farClipPlane;
}

void Describe(TypeBuilder<CameraLens>& type) {
  type.Name("CameraLens", "Engine")
      .Module("Engine")
      .Field("fieldOfView", &CameraLens::fieldOfView)
      .Field("nearClipPlane", &CameraLens::nearClipPlane)
      .Field("farClipPlane", &CameraLens::farClipPlane)
      .Field("orthographicSize", &CameraLens::orthographicSize);
}

void Describe(TypeBuilder<VirtualCamera>& type) {
  type.Name("VirtualCamera", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Field("priority", &VirtualCamera::priority)
      .Field("follow", &VirtualCamera::follow)
      .Field("lookAt", &VirtualCamera::lookAt)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("binding", &VirtualCamera::binding)
      .Field("followDamping", &VirtualCamera::followDamping)
      .Field("lookAtDamping", &VirtualCamera::lookAtDamping)
      .Field("lens", &VirtualCamera::lens);
}

void Describe(TypeBuilder<CameraBrain>& type) {
  type.Name("CameraBrain", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Field("defaultBlendStyle", &CameraBrain::defaultBlendStyle)
      .Field("defaultBlend", &CameraBrain::defaultBlend);
}

}  // namespace Engine
