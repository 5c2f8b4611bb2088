#pragma once

// Screen and world conversions of points and sizes for a camera, a clip plane in the camera's space and the depth
// parameters that shaders expect. Screen sizes are those of the game's view (see Display). Divisions by a zero
// orthographic size, screen or pixel height or field of view give infinite or not-a-number results. Main thread only.

#include "core/maths/vector3.h"
#include "core/maths/vector4.h"
#include "engine/render/camera.h"
#include "extensions/zyn.h"

#include <memory>

#include "engine/render/texture.h"

namespace Zyn::Extension::CameraExtension {

/// The world point of the screen point (position.x, position.y) at the camera's own world z as depth; the given z
/// is not used.
Vector3 ScreenToWorldPointIgnoreDeep(const Camera& camera, Vector3 position);
/// World units per screen pixel of an orthographic camera: 2 × orthographic size / screen height.
float UnitsPerPixel(const Camera& camera);
/// Screen pixels per world unit: screen height × 0.5 / orthographic size.
float PixelsPerUnit(const Camera& camera);
/// The world length that `pixelSize` pixels of the camera's height cover at the distance `clipPlane`.
float ScreenToWorldSize(const Camera& camera, float pixelSize, float clipPlane);
/// The pixels that `worldSize` world units cover at the distance `clipPlane`: the inverse of ScreenToWorldSize.
float WorldToScreenSize(const Camera& camera, float worldSize, float clipPlane);
/// The plane through `point` with normal `normal`, in the camera's space: (n, -(p · n)) with n of unit length.
Vector4 GetClipPlane(const Camera& camera, Vector3 point, Vector3 normal);
/// With f the far and n the near clip distance: (1 - f/n, f/n, 1/f - 1/n, 1/n), or with a reversed depth buffer
/// (f/n - 1, 1, 1/n - 1/f, 1/f). The engine's depth buffer is not reversed.
Vector4 GetZBufferParams(const Camera& camera);
Vector4 GetZBufferParams(const Camera& camera, bool reversedDepth);

/// A new texture holding the part `rect` (screen pixels, origin bottom left; truncated to whole pixels) of one render
/// of the camera alone, opaque, without mipmaps. The caller owns it. A rectangle reaching outside the screen raises
/// ArgumentOutOfRangeError; without graphics, InvalidOperationError.
std::unique_ptr<Engine::Texture> Capture(Camera& camera, Rect rect);
/// `Capture` of the whole screen.
std::unique_ptr<Engine::Texture> Caputre(Camera& camera);

}  // namespace Zyn::Extension::CameraExtension
