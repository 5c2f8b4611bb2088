/*
 * Widens a polyline into a polygon by growing one deque at both ends, so reading it front to back
 * walks around the ring.
 */
#include "extensions/polygon_collider_2d_extension.h"

#include <deque>
#include <vector>

#include "core/maths/vector3.h"

namespace Zyn::Extension::PolygonCollider2DExtension {

PolygonCollider2D& SetColliderWithPath(PolygonCollider2D& collider2D, float width, std::span<const Vector2> path) {
  const std::vector<Vector2> points(path.begin(), path.end());
  const float half = width * 0.5f;
  std::deque<Vector2> outline;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector3 difference = Vector3(points[i] - points[i + 1]);
    // With forward as (0, 0, 1), the path (0, 0), (2, 0) at width 2 has normal (0, 1) and yields
    // (2, -1), (0, -1), (0, 1), (2, 1).
    const Vector3 normal3 = Vector3::Cross(difference, Vector3::forward).Normalized();
    const Vector2 normal{normal3.x, normal3.y};
    outline.push_front(points[i] - normal * half);
    outline.push_back(points[i] + normal * half);
    if (i + 2 == points.size()) {
      outline.push_front(points[i + 1] - normal * half);
      outline.push_back(points[i + 1] + normal * half);
    }
  }
  collider2D.SetPath(0, std::vector<Vector2>(outline.begin(), outline.end()));
  return collider2D;
}

}  // namespace Zyn::Extension::PolygonCollider2DExtension
