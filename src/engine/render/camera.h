#pragma once

// A camera: draws the scene from its object's pose (looking along its forward axis, +z) into a part of the screen.
//
// Screen points are pixels of the game's view (see Display), origin bottom left; their z is the distance in world
// units in front of the camera. Viewport points run 0..1 over the camera's rectangle. Cameras draw in order of
// `depth`, lowest first; among equal depths, in the order they were enabled.

#include <array>
#include <cstdint>
#include <vector>

#include "core/maths/color.h"
#include "core/maths/matrix4x4.h"
#include "core/maths/plane.h"
#include "core/maths/ray.h"
#include "core/maths/rect.h"
#include "core/maths/vector3.h"
#include "core/type_builder.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

enum class CameraClearFlags : uint8_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

REFLECT_ENUM(CameraClearFlags, Skybox, SolidColor, Depth, Nothing);

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  /// The vertical field of view in degrees (perspective).
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  /// Half the view's height in world units (orthographic).
  float orthographicSize = 5;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0};
  /// The layers drawn, one bit each.
  int cullingMask = -1;
  float depth = 0;
  /// The part of the screen drawn into, 0..1 from the bottom left.
  Rect rect{0, 0, 1, 1};

  /// Width over height of the camera's pixel rectangle, unless set.
  float Aspect() const;
  void SetAspect(float aspect);
  void ResetAspect() { aspect_ = 0; }
  Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;

  /// World to the camera's space as the drawing API has it (looking along -z).
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;
  Matrix4x4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

  Vector3 WorldToScreenPoint(Vector3 position) const;
  Vector3 WorldToViewportPoint(Vector3 position) const;
  /// The world point at screen (x, y) and z world units in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 position) const;
  Vector3 ViewportToWorldPoint(Vector3 position) const;
  Vector3 ScreenToViewportPoint(Vector3 position) const;
  Vector3 ViewportToScreenPoint(Vector3 position) const;
  /// The ray from the near plane through a screen point, with a unit direction.
  Ray ScreenPointToRay(Vector3 position) const;
  Ray ViewportPointToRay(Vector3 position) const;

  /// The six planes of the view volume (left, right, bottom, top, near, far), normals inward.
  std::array<Plane, 6> FrustumPlanes() const;

  /// The first enabled camera tagged "MainCamera", else the first enabled camera; null when there is none.
  static Camera* Main();
  /// Every enabled camera in a live object, in drawing order.
  static std::vector<Camera*> AllCameras();

  // Hooks.
  void OnEnable() override;
  void OnDisable() override;

  REFLECT(Camera);

 private:
  float aspect_ = 0;
  int listIndex_ = -1;
  uint32_t enableOrder_ = 0;
};

/// Whether a box touches the volume inside the planes (normals inward): a box wholly behind one plane does not.
bool BoxInPlanes(const std::array<Plane, 6>& planes, Vector3 center, Vector3 extents);

}  // namespace Engine
