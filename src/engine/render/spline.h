#pragma once

// A path through points in its object's space: a smooth curve (Catmull-Rom, or cubic Hermite with the given
// tangents) evaluated in world space. A percent runs 0..1 over the points evenly by segment; distances are world
// units along the curve, measured on a table that `Rebuild` makes (and any evaluation makes when the points or the
// object's pose changed).

#include <cstdint>
#include <vector>

#include "core/maths/vector3.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

class Spline : public Component {
 public:
  std::vector<Vector3> points;
  /// Tangents per point (the same count as the points), or empty for Catmull-Rom tangents.
  std::vector<Vector3> tangents;
  /// Joins the last point back to the first.
  bool closed = false;
  /// Samples a segment for measuring lengths.
  int samplesPerSegment = 24;

  /// Remeasures the curve now.
  void Rebuild();
  /// The curve's world length from percent `from` to `to`.
  float Length(float from = 0, float to = 1) const;
  Vector3 EvaluatePosition(float percent) const;
  /// The unit direction of travel; forward (0, 0, 1) for a curve without length.
  Vector3 EvaluateForward(float percent) const;
  /// The percent reached by travelling `distance` along the curve from `from` (clamped at the ends).
  float Travel(float from, float distance) const;
  Vector3 EvaluatePositionAtDistance(float distance) const { return EvaluatePosition(Travel(0, distance)); }

  REFLECT(Spline);

 private:
  Vector3 LocalAt(float percent) const;
  void Measure() const;
  mutable std::vector<float> table_;  // world distance at each sample, from percent 0
  mutable uint64_t measuredVersion_ = UINT64_MAX;
  mutable std::vector<Vector3> measuredPoints_;
  mutable std::vector<Vector3> measuredTangents_;
  mutable bool measuredClosed_ = false;
};

}  // namespace Engine
