#pragma once

// Bounding boxes of renderers and a test against a camera's view. Main thread only.

#include "core/maths/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::RendererExtension {

/// Whether the renderer's world box touches the camera's view volume.
bool IsVisible(const Renderer& renderer, const Camera& camera);
/// With `includeChildren`: a box that starts as a point at the object's world position and grows to hold the world
/// box of every renderer of the object and its active descendants, in hierarchy order. Else the renderer's own
/// world box.
Bounds GetBounds(const Renderer& renderer, bool includeChildren);

}  // namespace Zyn::Extension::RendererExtension
