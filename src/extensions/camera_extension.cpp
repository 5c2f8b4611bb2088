#include "extensions/camera_extension.h"

#include <cmath>

#include "engine/render/display.h"
#include "engine/scene/transform.h"

namespace Zyn::Extension::CameraExtension {
namespace {

// Degrees to radians as the conversions have it.
constexpr float DegreesToRadians = 0.017453292f;

float HalfViewTangent(const Camera& camera) { return std::tan(camera.fieldOfView * 0.5f * DegreesToRadians); }

}  // namespace

Vector3 ScreenToWorldPointIgnoreDeep(const Camera& camera, Vector3 position) {
  return camera.ScreenToWorldPoint({position.x, position.y, camera.GetTransform().Position().z});
}

float UnitsPerPixel(const Camera& camera) {
  return 2 * camera.orthographicSize / static_cast<float>(Display::ScreenHeight());
}

float PixelsPerUnit(const Camera& camera) {
  return static_cast<float>(Display::ScreenHeight()) * 0.5f / camera.orthographicSize;
}

float ScreenToWorldSize(const Camera& camera, float pixelSize, float clipPlane) {
  const float height = static_cast<float>(camera.PixelHeight());
  if (camera.orthographic) return 2 * camera.orthographicSize * pixelSize / height;
  return 2 * pixelSize * clipPlane * HalfViewTangent(camera) / height;
}

float WorldToScreenSize(const Camera& camera, float worldSize, float clipPlane) {
  const float height = static_cast<float>(camera.PixelHeight());
  const float across = camera.orthographic ? camera.orthographicSize : HalfViewTangent(camera) * clipPlane;
  return height * worldSize * 0.5f / across;
}

Vector4 GetClipPlane(const Camera& camera, Vector3 point, Vector3 normal) {
  const Matrix4x4 toCamera = camera.WorldToCameraMatrix();
  const Vector3 p = toCamera.MultiplyPoint(point);
  const Vector3 n = toCamera.MultiplyVector(normal).Normalized();
  return {n.x, n.y, n.z, -Vector3::Dot(p, n)};
}

Vector4 GetZBufferParams(const Camera& camera) { return GetZBufferParams(camera, false); }

Vector4 GetZBufferParams(const Camera& camera, bool reversedDepth) {
  const double f = camera.farClipPlane, n = camera.nearClipPlane;
  if (reversedDepth) return {float(f / n - 1), 1.f, float(1 / n - 1 / f), float(1 / f)};
  return {float(1 - f / n), float(f / n), float(1 / f - 1 / n), float(1 / n)};
}

}  // namespace Zyn::Extension::CameraExtension
