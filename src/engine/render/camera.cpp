/*
 * Turns a camera's pose, lens settings and rectangle into matrices, frustum planes and conversions
 * between world, viewport and screen points, and keeps the list of enabled cameras. Nothing is
 * cached: each call reads the transform, the public fields and the display's current size again.
 * Screen conversions are built on the viewport ones, with PixelRect as the link between the two.
 * Enabling stamps a camera with a rising number, which AllCameras uses to order cameras of equal
 * depth.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "core/maths/mathf.h"
#include "core/type_builder.h"
#include "engine/render/display.h"
#include "engine/render/enabled_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

// Allocated once and never freed, so a camera destroyed during static destruction still finds the
// list.
EnabledList<Camera>& Cameras() {
  static auto* list = new EnabledList<Camera>;
  return *list;
}

// Rises on each enable, so a camera switched off and on again goes behind others of its depth.
uint32_t enableCounter = 0;

// Dividing all four numbers by the normal's length makes plane distances world units: row (0, 0,
// 2, 4) gives normal (0, 0, 1) and distance 2. A row with almost no normal would divide by zero,
// so it gets a fixed plane instead.
Plane MakePlane(Vector4 row) {
  const Vector3 normal{row.x, row.y, row.z};
  const float length = normal.Magnitude();
  if (length < 1e-12f) return {Vector3::up, 0};
  return {normal / length, row.w / length};
}

}  // namespace

Camera::Camera() = default;
Camera::~Camera() { Cameras().Remove(listIndex_); }

void Camera::OnEnable() {
  enableOrder_ = ++enableCounter;
  Cameras().Add(this, listIndex_);
}

void Camera::OnDisable() { Cameras().Remove(listIndex_); }

// An aspect_ of 0 means none was set. A full rectangle on a 1080 x 1920 view then gives 0.5625,
// and one without height gives 1.
float Camera::Aspect() const {
  if (aspect_ > 0) return aspect_;
  const Rect pixels = PixelRect();
  return pixels.height > 0 ? pixels.width / pixels.height : 1.f;
}

// Zero, negative, infinite and NaN values all act as ResetAspect.
void Camera::SetAspect(float aspect) { aspect_ = std::isfinite(aspect) && aspect > 0 ? aspect : 0; }

// Clamps the edges, not the size: x = -0.25 with width 0.5 covers 0 to 0.25, which is 270 of 1080
// pixels. A negative width or height collapses to zero.
Rect Camera::PixelRect() const {
  const float width = float(Display::ScreenWidth());
  const float height = float(Display::ScreenHeight());
  const float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  const float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
  return Rect::MinMaxRect(x0 * width, y0 * height, std::max(x0, x1) * width, std::max(y0, y1) * height);
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

// The object's scale is left out, so scaling a camera does not change its view. The z flip puts a
// point 5 units ahead at z = -5.
Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform& transform = GetTransform();
  return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::InverseTRS(transform.Position(), transform.Rotation(), Vector3::one);
}

// The near plane is kept above zero and the far plane beyond it, since equal planes would divide
// by zero. The fields themselves stay as set. With size 5 and aspect 0.5625 the orthographic view
// is 5.625 wide and 10 high.
Matrix4x4 Camera::ProjectionMatrix() const {
  const float nearPlane = std::max(nearClipPlane, 1e-4f);
  const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
  const float aspect = Aspect();
  if (orthographic) {
    const float size = orthographicSize;
    return Matrix4x4::Ortho(-size * aspect, size * aspect, -size, size, nearPlane, farPlane);
  }
  return Matrix4x4::Perspective(Mathf::Clamp(fieldOfView, 0.01f, 179.f), aspect, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
  const Vector4 clip = ViewProjectionMatrix() * Vector4{position.x, position.y, position.z, 1};
  const Transform& transform = GetTransform();
  const float distance = Vector3::Dot(position - transform.Position(), transform.Forward());
  // In perspective, w is near zero for points level with the camera, which have no projection;
  // they report the centre of the view.
  if (std::abs(clip.w) < 1e-12f) return {0.5f, 0.5f, distance};
  return {(clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f, distance};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
  return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
  const Rect pixels = PixelRect();
  return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
  const Rect pixels = PixelRect();
  const float x = pixels.width != 0 ? (position.x - pixels.x) / pixels.width : 0;
  const float y = pixels.height != 0 ? (position.y - pixels.y) / pixels.height : 0;
  return {x, y, position.z};
}

// Undoes WorldToViewportPoint without inverting a matrix, so the field of view must be clamped
// here exactly as in ProjectionMatrix. At 60 degrees and z = 10 the half height is tan(30°) * 10,
// about 5.77. In perspective, z = 0 gives the camera's position for any x and y.
Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
  const Transform& transform = GetTransform();
  const float x = position.x * 2 - 1;
  const float y = position.y * 2 - 1;
  const float aspect = Aspect();
  float halfHeight = orthographicSize;
  float halfWidth = orthographicSize * aspect;
  if (!orthographic) {
    const float tangent = std::tan(Mathf::Clamp(fieldOfView, 0.01f, 179.f) * Mathf::Deg2Rad * 0.5f);
    halfHeight = tangent * position.z;
    halfWidth = halfHeight * aspect;
  }
  return transform.Position() + transform.Right() * (x * halfWidth) + transform.Up() * (y * halfHeight) +
         transform.Forward() * position.z;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

// The z passed in is ignored. Orthographic rays all run along the forward axis; a perspective ray
// takes its direction from a second point one unit deeper.
Ray Camera::ViewportPointToRay(Vector3 position) const {
  const Vector3 origin = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
  if (orthographic) return {origin, GetTransform().Forward()};
  const Vector3 further = ViewportToWorldPoint({position.x, position.y, nearClipPlane + 1});
  return Ray::Towards(origin, further - origin);
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

// A point is inside when its clip x, y and z each lie between -w and w. So -w <= x becomes (row 3
// + row 0) · p >= 0, and x <= w becomes (row 3 - row 0) · p >= 0.
std::array<Plane, 6> Camera::FrustumPlanes() const {
  const Matrix4x4 m = ViewProjectionMatrix();
  const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
  auto add = [](Vector4 a, Vector4 b) { return Vector4{a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; };
  auto sub = [](Vector4 a, Vector4 b) { return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; };
  return {MakePlane(add(r3, r0)), MakePlane(sub(r3, r0)), MakePlane(add(r3, r1)),
          MakePlane(sub(r3, r1)), MakePlane(add(r3, r2)), MakePlane(sub(r3, r2))};
}

bool BoxInPlanes(const std::array<Plane, 6>& planes, Vector3 center, Vector3 extents) {
  for (const Plane& plane : planes) {
    // The box's half size measured along the normal: extents (1, 2, 3) against normal (0, 1, 0)
    // reach 2, so a centre 1.5 behind the plane passes and one 2.5 behind fails.
    const float reach = extents.x * std::abs(plane.normal.x) + extents.y * std::abs(plane.normal.y) +
                        extents.z * std::abs(plane.normal.z);
    if (plane.GetDistanceToPoint(center) < -reach) return false;
  }
  return true;
}

std::vector<Camera*> Camera::AllCameras() {
  // Sorts a copy, leaving the shared list's order alone.
  std::vector<Camera*> cameras = Cameras().Items([](Camera& camera) -> int& { return camera.listIndex_; });
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->enableOrder_ < b->enableOrder_;
  });
  return cameras;
}

// Goes by the list's own order and ignores depth.
Camera* Camera::Main() {
  const auto& cameras = Cameras().Items([](Camera& camera) -> int& { return camera.listIndex_; });
  for (Camera* camera : cameras)
    if (camera->Owner().CompareTag("MainCamera")) return camera;
  return cameras.empty() ? nullptr : cameras.front();
}

// The aspect is a property rather than a field so that values written through it pass SetAspect's
// check.
void Describe(TypeBuilder<Camera>& type) {
  type.Name("Camera", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("depth", &Camera::depth)
      .Field("rect", &Camera::rect)
      .Property("aspect", &Camera::Aspect, &Camera::SetAspect);
}

}  // namespace Engine
