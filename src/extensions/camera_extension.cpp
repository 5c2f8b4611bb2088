/*
 * Converts between pixel and world sizes, derives shader-style vectors from a camera, and captures
 * its picture into a texture. UnitsPerPixel and PixelsPerUnit use the screen height and the
 * orthographic size whatever the projection, whereas the two size conversions use the camera's own
 * pixel height and branch on the projection. Capture renders first, then checks the rectangle
 * against the rendered size and copies it.
 */
#include "extensions/camera_extension.h"

#include "engine/render/display.h"
#include "engine/render/renderer.h"

#include <cmath>

#include "engine/render/display.h"
#include "engine/scene/transform.h"

namespace Zyn::Extension::CameraExtension {
namespace {

// Degrees to radians as the conversions have it.
constexpr float DegreesToRadians = 0.017453292f;

// Half the visible height at distance 1; multiplied by a distance it plays the part that
// orthographicSize has without perspective.
float HalfViewTangent(const Camera& camera) { return std::tan(camera.fieldOfView * 0.5f * DegreesToRadians); }

}  // namespace

Vector3 ScreenToWorldPointIgnoreDeep(const Camera& camera, Vector3 position) {
  // The incoming z is dropped and the camera's world z is passed in its place.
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
  // With a size of 5 and a height of 1000, 100 pixels span 2 * 5 * 100 / 1000 = 1 unit; clipPlane
  // plays no part here.
  if (camera.orthographic) return 2 * camera.orthographicSize * pixelSize / height;
  return 2 * pixelSize * clipPlane * HalfViewTangent(camera) / height;
}

float WorldToScreenSize(const Camera& camera, float worldSize, float clipPlane) {
  const float height = static_cast<float>(camera.PixelHeight());
  // Half the visible height in world units, which makes this the inverse of ScreenToWorldSize: 1
  // unit gives 1000 * 1 * 0.5 / 5 = 100 pixels.
  const float across = camera.orthographic ? camera.orthographicSize : HalfViewTangent(camera) * clipPlane;
  return height * worldSize * 0.5f / across;
}

Vector4 GetClipPlane(const Camera& camera, Vector3 point, Vector3 normal) {
  const Matrix4x4 toCamera = camera.WorldToCameraMatrix();
  const Vector3 p = toCamera.MultiplyPoint(point);
  const Vector3 n = toCamera.MultiplyVector(normal).Normalized();
  // The plane in camera space: a point q lies on it when Dot(q, n) + w is 0. Normalising n makes
  // that sum a true distance.
  return {n.x, n.y, n.z, -Vector3::Dot(p, n)};
}

Vector4 GetZBufferParams(const Camera& camera) { return GetZBufferParams(camera, false); }

Vector4 GetZBufferParams(const Camera& camera, bool reversedDepth) {
  const double f = camera.farClipPlane, n = camera.nearClipPlane;
  // For near 1 and far 100 this gives (99, 1, 0.99, 0.01), so 1 / (x * depth + y) is 1 at depth 0,
  // the far plane, and 0.01 at depth 1.
  if (reversedDepth) return {float(f / n - 1), 1.f, float(1 / n - 1 / f), float(1 / f)};
  return {float(1 - f / n), float(f / n), float(1 / f - 1 / n), float(1 / n)};
}

std::unique_ptr<Engine::Texture> Capture(Camera& camera, Rect rect) {
  int width = 0, height = 0;
  const std::vector<uint8_t> pixels = Engine::Renderer::RenderCamera(camera, width, height);
  // The casts cut fractions off before the bounds check, so 10.9 becomes 10.
  const int x = static_cast<int>(rect.x), y = static_cast<int>(rect.y);
  const int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
  if (x < 0 || y < 0 || w < 1 || h < 1 || x + w > width || y + h > height) {
    throw Core::ArgumentOutOfRangeError("the rectangle reaches outside the render target", "rect");
  }
  auto texture = std::make_unique<Engine::Texture>(w, h);
  std::vector<Core::Color32> block(static_cast<size_t>(w) * static_cast<size_t>(h));
  // Copies bottom row first: with a height of 100 and y of 10, row 0 reads source row 89.
  for (int row = 0; row < h; ++row) {
    // The render's rows run from the top; the texture's from the bottom.
    const uint8_t* from = &pixels[(static_cast<size_t>(height - 1 - (y + row)) * width + x) * 4];
    for (int column = 0; column < w; ++column) {
      // Alpha is forced to opaque, whatever the render left in the fourth byte.
      block[static_cast<size_t>(row) * w + column] = {from[column * 4], from[column * 4 + 1], from[column * 4 + 2],
                                                      255};
    }
  }
  texture->SetPixels32(block);
  texture->Apply();
  return texture;
}

std::unique_ptr<Engine::Texture> Caputre(Camera& camera) {
  // Covers the whole screen from the origin and passes through the same bounds check.
  return Capture(camera, Rect{0, 0, static_cast<float>(Engine::Display::ScreenWidth()),
                              static_cast<float>(Engine::Display::ScreenHeight())});
}

}  // namespace Zyn::Extension::CameraExtension
