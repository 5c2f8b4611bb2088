#pragma once

// Giving a 2D polygon collider the outline of a polyline. Main thread only.

#include <span>

#include "core/maths/vector2.h"
#include "engine/physics/polygon_collider_2d.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::PolygonCollider2DExtension {

/// Sets path 0 to the outline of `path` widened by `width`: from the last point back to the first on one side and
/// from the first to the last on the other, each point moved half the width along the normal of the segment that
/// starts at it (the last point, of the one that ends at it), without mitring. Fewer than two points give an empty
/// outline. Returns the collider.
PolygonCollider2D& SetColliderWithPath(PolygonCollider2D& collider2D, float width, std::span<const Vector2> path);

}  // namespace Zyn::Extension::PolygonCollider2DExtension
