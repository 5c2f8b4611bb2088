#pragma once

// Lines and trails: ribbons through points that turn to face the camera, their width and colour blended from the
// start to the end.
//
// A LineRenderer draws the points it is given, in world space or (without `useWorldSpace`) in its object's space.
// A TrailRenderer leaves points behind its object as it moves, each fading out `time` seconds of game time after it
// was left.

#include <memory>
#include <vector>

#include "core/maths/color.h"
#include "core/maths/vector3.h"
#include "engine/fwd.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
 public:
  LineRenderer();
  ~LineRenderer() override;

  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float widthMultiplier = 1;
  Color startColor = Color::white;
  Color endColor = Color::white;
  bool useWorldSpace = true;
  /// Joins the last point to the first.
  bool loop = false;

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  /// New points are at the origin; a negative count raises ArgumentOutOfRangeError.
  void SetPositionCount(int count);
  /// A point; an index outside 0..PositionCount()-1 raises IndexOutOfRangeError.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);
  /// Replaces every point.
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& Positions() const { return positions_; }

  Core::Bounds LocalBounds() const override;
  /// The material lines and trails draw with when none is set: unlit, blended, vertex colours.
  static Ref<Engine::Material> DefaultMaterial();

  REFLECT(LineRenderer);

 protected:
  void Collect(DrawQueue& queue) override;
  bool HasGeometry() const override { return positions_.size() >= 2 && SharedMaterial(); }

 private:
  std::vector<Vector3> positions_;
  Engine::Mesh ribbon_;
};

class TrailRenderer : public Renderer {
 public:
  TrailRenderer();
  ~TrailRenderer() override;

  /// Seconds a point lasts.
  float time = 1;
  float startWidth = 0.5f;
  float endWidth = 0;
  float widthMultiplier = 1;
  Color startColor = Color::white;
  Color endColor{1, 1, 1, 0};
  /// A new point is left once the object has moved this far from the last one.
  float minVertexDistance = 0.1f;
  /// While false, no new points are left; old ones still fade.
  bool emitting = true;

  /// Forgets every point.
  void Clear();
  int PositionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;

  Core::Bounds LocalBounds() const override;

  // Hooks.
  void OnEnable() override;
  void OnLateFrame() override;

  REFLECT(TrailRenderer);

 protected:
  void Collect(DrawQueue& queue) override;
  bool HasGeometry() const override { return !points_.empty() && SharedMaterial(); }

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  void Prune(double now);
  std::vector<Point> points_;
  Engine::Mesh ribbon_;
};

}  // namespace Engine
