/*
 * Turns lists of points into ribbon meshes that face the viewer and queues them for drawing.
 * LineRenderer gets its points from the caller; TrailRenderer records its object's path in
 * OnLateFrame and drops points older than `time`. Both Collect methods gather world-space points
 * with a width and colour each, then call BuildRibbon and AddRibbon. The mesh is built anew for
 * the view being collected, because its shape depends on where the viewer stands.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/render/frame_plan.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

/// A camera-facing strip through `points` (world space), `widths` and `colors` per point.
void BuildRibbon(Mesh& mesh, const std::vector<Vector3>& points, const std::vector<float>& widths,
                 const std::vector<Color>& colors, Vector3 view) {
  std::vector<Vector3> vertices;
  std::vector<Color32> vertexColors;
  std::vector<Vector2> uv;
  std::vector<Vector3> normals;
  std::vector<uint32_t> triangles;
  // `widths` and `colors` are indexed without a check and must be as long as `points`.
  const size_t count = points.size();
  float along = 0;
  for (size_t i = 0; i < count; ++i) {
    // Neighbours are clamped at the ends, so an end point follows its only segment. An inner point
    // takes the direction across both segments, and they share its two vertices, which leaves no
    // gap at a bend.
    const Vector3 previous = points[i == 0 ? 0 : i - 1];
    const Vector3 next = points[i + 1 < count ? i + 1 : count - 1];
    Vector3 tangent = (next - previous).Normalized();
    // Coinciding neighbours give no direction; a zero tangent would make the cross product zero as
    // well.
    if (tangent.SqrMagnitude() == 0) tangent = Vector3::forward;
    const Vector3 toView = (view - points[i]).Normalized();
    Vector3 side = Vector3::Cross(tangent, toView).Normalized();
    // Reached when the line runs straight towards the viewer or the viewer is at the point itself.
    // Without a side the two edges would fall together and the ribbon would lose its width.
    if (side.SqrMagnitude() == 0) side = Vector3::right;
    const float half = widths[i] * 0.5f;
    // The u coordinate is the distance covered in world units, not a fraction: points 2 and then 3
    // units apart get 0, 2 and 5. Texture density therefore does not change as a line grows.
    if (i > 0) along += Vector3::Distance(points[i], points[i - 1]);
    const Color32 c(colors[i]);
    vertices.push_back(points[i] - side * half);
    vertices.push_back(points[i] + side * half);
    vertexColors.insert(vertexColors.end(), {c, c});
    uv.push_back({along, 0});
    uv.push_back({along, 1});
    normals.insert(normals.end(), {toView, toView});
    if (i > 0) {
      // Point i owns vertices 2i and 2i + 1. For i = 1, a to d are 0 to 3 and the triangles are 0,
      // 1, 3 and 0, 3, 2.
      const uint32_t a = uint32_t(i * 2 - 2), b = a + 1, c2 = a + 2, d = a + 3;
      triangles.insert(triangles.end(), {a, b, d, a, d, c2});
    }
  }
  mesh.Clear();
  mesh.SetVertices(std::move(vertices));
  mesh.SetNormals(std::move(normals));
  mesh.SetColors(std::move(vertexColors));
  mesh.SetUv(std::move(uv));
  mesh.SetTriangles(std::move(triangles));
}

void AddRibbon(Renderer& renderer, DrawQueue& queue, const Mesh& ribbon, const Material* material, int order,
               bool receive) {
  if (!material) return;
  DrawItem item;
  // The item holds only the mesh's address, so the mesh must outlive the item's use. Both callers
  // pass their ribbon_ member for this, not a local.
  item.mesh = &ribbon;
  item.material = material;
  item.tint = material->MainColor();
  item.castShadows = false;
  item.receiveShadows = receive;
  item.sortingOrder = order;
  (void)renderer;
  queue.Add(item);
}

Core::Bounds BoundsOf(const std::vector<Vector3>& points, float width) {
  if (points.empty()) return {};
  Vector3 low = points[0], high = points[0];
  for (const Vector3& p : points) {
    low = Vector3::Min(low, p);
    high = Vector3::Max(high, p);
  }
  Core::Bounds bounds = Core::Bounds::FromMinMax(low, high);
  // The points alone have no thickness, and a straight line's box could be flat; growing it by the
  // width makes room for the ribbon's edges.
  bounds.Expand(width);
  return bounds;
}

}  // namespace

// Lines.

LineRenderer::LineRenderer() {
  SetSharedMaterial(DefaultMaterial());
  shadowCastingMode = ShadowCastingMode::Off;
}
LineRenderer::~LineRenderer() = default;

Ref<Engine::Material> LineRenderer::DefaultMaterial() { return SpriteRenderer::DefaultMaterial(); }

void LineRenderer::SetPositionCount(int count) {
  // Checked before the cast, which would turn -1 into an enormous size.
  if (count < 0) throw ArgumentOutOfRangeError("a line cannot have fewer than 0 points");
  positions_.resize(size_t(count));
}

Vector3 LineRenderer::GetPosition(int index) const { return At(positions_, index); }

void LineRenderer::SetPosition(int index, Vector3 position) { At(positions_, index) = position; }

Core::Bounds LineRenderer::LocalBounds() const {
  // World-space lines are placed by their points alone: the bounds are taken back into the object's space.
  const float width = std::max(startWidth, endWidth) * widthMultiplier;
  if (!useWorldSpace) return BoundsOf(positions_, width);
  std::vector<Vector3> local;
  const Transform& transform = GetTransform();
  for (const Vector3& p : positions_) local.push_back(transform.InverseTransformPoint(p));
  return BoundsOf(local, width);
}

void LineRenderer::Collect(DrawQueue& queue) {
  if (queue.shadowPass) return;
  // Works on a copy, because the transform and the closing point below must not reach the stored
  // positions.
  std::vector<Vector3> points = positions_;
  if (!useWorldSpace) {
    const Transform& transform = GetTransform();
    for (Vector3& p : points) p = transform.TransformPoint(p);
  }
  // Closing repeats the first point at the end, so the closing segment runs up to the end width
  // and colour. Two points are left alone: the way back would only cover the same segment.
  if (loop && points.size() > 2) points.push_back(points.front());
  std::vector<float> widths;
  std::vector<Color> colors;
  for (size_t i = 0; i < points.size(); ++i) {
    // Blends by point index, not by distance: four points get 0, 1/3, 2/3 and 1 however far apart
    // they are. The test avoids dividing by zero for a single point.
    const float t = points.size() > 1 ? float(i) / float(points.size() - 1) : 0;
    widths.push_back((startWidth + (endWidth - startWidth) * t) * widthMultiplier);
    colors.push_back(Color::LerpUnclamped(startColor, endColor, t));
  }
  BuildRibbon(ribbon_, points, widths, colors, queue.viewPosition);
  AddRibbon(*this, queue, ribbon_, MaterialAt(0), sortingOrder, receiveShadows);
}

void Describe(TypeBuilder<LineRenderer>& type) {
  type.Name("LineRenderer", "Engine")
      .Module("Engine")
      .Base<Renderer>()
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("widthMultiplier", &LineRenderer::widthMultiplier)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Property("positionCount", &LineRenderer::PositionCount, &LineRenderer::SetPositionCount)
      .Property("positions", &LineRenderer::Positions, &LineRenderer::SetPositions);
}

// Trails.

TrailRenderer::TrailRenderer() {
  SetSharedMaterial(LineRenderer::DefaultMaterial());
  shadowCastingMode = ShadowCastingMode::Off;
}
TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::Clear() { points_.clear(); }

Vector3 TrailRenderer::GetPosition(int index) const { return At(points_, index).position; }

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  // Starts afresh, or the ribbon would stretch from where the object was disabled to where it is
  // enabled again.
  points_.clear();
}

// Relies on points_ being ordered oldest first, as OnLateFrame appends them: the scan stops at the
// first living point and erases everything before it in one go.
void TrailRenderer::Prune(double now) {
  const double life = std::max(0.f, time);
  size_t dead = 0;
  while (dead < points_.size() && now - points_[dead].born > life) ++dead;
  points_.erase(points_.begin(), points_.begin() + long(dead));
}

void TrailRenderer::OnLateFrame() {
  const double now = Time::GameTimeAsDouble();
  // Comes before the `emitting` test, so that old points still expire after emission stops.
  Prune(now);
  if (!emitting) return;
  const Vector3 here = GetTransform().Position();
  // The small floor matters when minVertexDistance is 0 or less: without it an object at rest
  // would leave another point on each frame.
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= std::max(minVertexDistance, 1e-4f)) {
    points_.push_back({here, now});
  }
}

Core::Bounds TrailRenderer::LocalBounds() const {
  std::vector<Vector3> local;
  const Transform& transform = GetTransform();
  for (const Point& p : points_) local.push_back(transform.InverseTransformPoint(p.position));
  // The object's own position, since Collect draws the ribbon up to it while emitting. It also
  // means the list handed to BoundsOf is never empty.
  local.push_back(Vector3::zero);
  return BoundsOf(local, std::max(startWidth, endWidth) * widthMultiplier);
}

void TrailRenderer::Collect(DrawQueue& queue) {
  if (queue.shadowPass) return;
  const double now = Time::GameTimeAsDouble();
  std::vector<Vector3> points;
  std::vector<float> widths;
  std::vector<Color> colors;
  // Keeps the division below away from zero when `time` is 0 or negative.
  const float life = std::max(time, 1e-4f);
  // The newest end (at the object) takes the start width and colour.
  auto add = [&](Vector3 position, double born) {
    // Age runs from 0 (new) to 1 (expired). With `time` 2, a point left 0.5 seconds ago has age
    // 0.25; widths 0.5 to 0 then give 0.375.
    const float age = std::clamp(float(now - born) / life, 0.f, 1.f);
    points.push_back(position);
    widths.push_back((startWidth + (endWidth - startWidth) * age) * widthMultiplier);
    colors.push_back(Color::LerpUnclamped(startColor, endColor, age));
  };
  for (const Point& p : points_) add(p.position, p.born);
  // The live end joins the last stored point to the object, which may have moved less than
  // minVertexDistance since. It goes last because points_ runs from oldest to newest.
  if (emitting) add(GetTransform().Position(), now);
  if (points.size() < 2) return;
  BuildRibbon(ribbon_, points, widths, colors, queue.viewPosition);
  AddRibbon(*this, queue, ribbon_, MaterialAt(0), sortingOrder, receiveShadows);
}

// The recorded points are not registered: they are run-time state that OnEnable empties.
void Describe(TypeBuilder<TrailRenderer>& type) {
  type.Name("TrailRenderer", "Engine")
      .Module("Engine")
      .Base<Renderer>()
      .Field("time", &TrailRenderer::time)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
      .Field("startColor", &TrailRenderer::startColor)
      .Field("endColor", &TrailRenderer::endColor)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting)
      .Method("Clear", &TrailRenderer::Clear);
}

}  // namespace Engine
