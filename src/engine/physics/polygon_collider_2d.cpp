/*
 * Turns closed paths into triangles, as concave outlines cannot be given as single convex shapes.
 * The setters change the stored paths and then call Reshape; Shapes reads the paths, shifts them
 * by the offset and cuts each one separately.
 */
#include "engine/physics/polygon_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "core/type_builder.h"

namespace Engine {

namespace {

// Twice the signed area of triangle o, a, b: positive for a left turn, zero when the points are in
// line.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool Inside(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Cuts a simple polygon into triangles by clipping ears. What is left when no ear is found (a path that crosses itself)
// takes no place.
void Triangulate(std::vector<Vector2> points, std::vector<ColliderShape2D>& out) {
  // Repeated neighbours, including a last point that closes the path, would make edges of no
  // length.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  while (points.size() > 1 && points.front() == points.back()) points.pop_back();
  if (points.size() < 3) return;
  float area = 0;
  // Sums twice the signed area: the default unit square gives 2. A negative sum means clockwise,
  // and the reversal lets the tests below assume counter-clockwise.
  for (size_t i = 0; i < points.size(); ++i) area += Cross(Vector2::zero, points[i], points[(i + 1) % points.size()]);
  if (area < 0) std::reverse(points.begin(), points.end());
  constexpr float kFlat = 1e-7f;
  auto emit = [&](const Vector2& a, const Vector2& b, const Vector2& c) {
    if (Cross(a, b, c) > kFlat)
      out.push_back({.kind = ColliderShape2D::Kind::Polygon, .center = (a + b + c) / 3, .points = {a, b, c}});
  };
  std::vector<Vector2> ring = points;
  while (ring.size() > 3) {
    bool clipped = false;
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
      const Vector2& a = ring[(i + n - 1) % n];
      const Vector2& b = ring[i];
      const Vector2& c = ring[(i + 1) % n];
      const float turn = Cross(a, b, c);
      // A right turn is a reflex corner, which cannot be an ear.
      if (turn < 0) continue;
      bool ear = true;
      // A corner in line with its neighbours skips this test; it is clipped, but emit adds no
      // triangle for it.
      for (size_t j = 0; j < n && ear && turn > 0; ++j) {
        const Vector2& p = ring[j];
        if (p == a || p == b || p == c) continue;
        ear = !Inside(p, a, b, c);
      }
      if (!ear) continue;
      // Must come before the erase, since a, b and c refer to elements of the ring.
      emit(a, b, c);
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) return;
  }
  emit(ring[0], ring[1], ring[2]);
}

}  // namespace

void PolygonCollider2D::SetPathCount(int count) {
  if (count < 0) throw ArgumentOutOfRangeError("a path count is 0 or more", "count");
  paths_.resize(static_cast<size_t>(count));
  Reshape();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const { return At(paths_, index); }

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
  At(paths_, index) = std::move(points);
  Reshape();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  // The path count may have been set to 0, which would leave no path 0 to assign.
  if (paths_.empty()) paths_.resize(1);
  SetPath(0, std::move(points));
}

std::vector<ColliderShape2D> PolygonCollider2D::Shapes() const {
  std::vector<ColliderShape2D> shapes;
  for (const std::vector<Vector2>& path : paths_) {
    std::vector<Vector2> moved = path;
    for (Vector2& point : moved) point += Offset();
    Triangulate(std::move(moved), shapes);
  }
  return shapes;
}

void Describe(TypeBuilder<PolygonCollider2D>& type) {
  type.Name("PolygonCollider2D", "Engine")
      .Module("Engine")
      .Base<Collider2D>()
      .Property("points", &PolygonCollider2D::Points, &PolygonCollider2D::SetPoints);
}

}  // namespace Engine
