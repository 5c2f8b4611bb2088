#pragma once

// Setting and clearing the points of a line renderer. Each returns the line renderer. Main thread only.

#include <span>

#include "core/maths/vector3.h"
#include "engine/render/line_renderer.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::LineRendererExtension {

/// The point count set to the path's, then the points in order (a list or an array).
LineRenderer& SetPath(LineRenderer& lineRenderer, std::span<const Vector3> path);
/// No points.
LineRenderer& Clear(LineRenderer& lineRenderer);

}  // namespace Zyn::Extension::LineRendererExtension
