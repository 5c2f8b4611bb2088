/*
 * Turns a path shape into a cached list of points and moves a transform along it. RefreshCache
 * asks the derived class for positions at even factor steps, then measures the segments between
 * them. Sample picks a point by factor or, when the animation is speed based, by distance
 * travelled. The cache stays until a refresh or Reset, so shape changes made in between do not
 * show.
 */
#include "tween/library/tween_path_base.h"

#include <cmath>
#include <limits>

#include "core/maths/mathf.h"
#include "tween/engine/tween_animation.h"

namespace Zyn::Movrakit {

// Only Position and Forward are blended; Distance and Length of the result keep their defaults.
TweenPathPointData TweenPathPointData::Lerp(const TweenPathPointData& from, const TweenPathPointData& to,
                                            float factor) {
  TweenPathPointData point;
  point.Position = Vector3::Lerp(from.Position, to.Position, factor);
  point.Forward = Vector3::Lerp(from.Forward, to.Forward, factor);
  return point;
}

// Builds the turn from world forward onto Forward out of their cross and dot products; k lets
// Forward have any length. Forward (1, 0, 0) gives (0, 1, 0, 1) before normalising, which is 90°
// about y.
Quaternion TweenPathPointData::Rotation() const {
  const Vector3 u = Vector3::forward, w = Forward;
  const Vector3 c = Vector3::Cross(u, w);
  const float k = std::sqrt(u.SqrMagnitude() * w.SqrMagnitude());
  const float d = Vector3::Dot(u, w);
  constexpr float epsilon = std::numeric_limits<float>::epsilon();
  // Parallel vectors leave no axis in the cross product: opposite ones get a half turn about y,
  // equal ones no turn.
  if (c.SqrMagnitude() < epsilon) {
    return std::abs(k + d) < epsilon ? Quaternion{0, 1, 0, 0} : Quaternion::identity;
  }
  return Quaternion{c.x, c.y, c.z, k + d}.Normalized();
}

void TweenPathBase::RefreshCache() {
  CachePositionList.clear();
  // A zero or negative step would keep the loop below from ending. The default is written back to
  // the field.
  if (Precision < 1e-6f) Precision = DefaultPrecision;
  // Factor 0 is taken whatever the step, so the list is never empty afterwards. Precision 0.25
  // gives five points.
  for (float t = 0; t <= 1; t += Precision) {
    TweenPathPointData point;
    point.Position = GetPositionByFactor(t);
    CachePositionList.push_back(point);
  }
  float length = 0;
  for (size_t k = 1; k < CachePositionList.size(); ++k) {
    TweenPathPointData& point = CachePositionList[k];
    const Vector3 step = point.Position - CachePositionList[k - 1].Position;
    point.Distance = step.Magnitude();
    point.Forward = step.Normalized();
    // The first point has no segment before it, so it borrows the direction of the first segment.
    if (k == 1) {
      CachePositionList[0].Forward = point.Forward;
      CachePositionList[0].Distance = 0;
    }
    length += point.Distance;
    point.Length = length;
  }
  Length = length;
  IsCached = true;
}

void TweenPathBase::EnsureCache() {
  if (!IsCached || CachePositionList.empty()) RefreshCache();
}

TweenPathPointData TweenPathBase::SampleByFactor(float factor) {
  EnsureCache();
  const auto& points = CachePositionList;
  if (factor <= 0.000001f || points.size() < 2) return points.front();
  if (factor >= 0.999999f) return points.back();
  const float step = 1.f / float(points.size() - 1);
  float start = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const float end = start + step;
    if (end >= factor) return TweenPathPointData::Lerp(points[i], points[i + 1], (factor - start) / step);
    start = end;
  }
  return points.back();
}

TweenPathPointData TweenPathBase::SampleByFactorSpeedBase(float factor) {
  EnsureCache();
  const auto& points = CachePositionList;
  if (factor <= 0.000001f || points.size() < 2) return points.front();
  if (factor >= 0.999999f) return points.back();
  const float wanted = Length * factor;
  float sum = 0;
  for (size_t k = 1; k < points.size(); ++k) {
    const float before = sum;
    sum += points[k].Distance;
    if (sum >= wanted) {
      // A segment of no length (a path that stands still) gives its start.
      const float fraction = points[k].Distance > 0 ? (wanted - before) / points[k].Distance : 0.f;
      return TweenPathPointData::Lerp(points[k - 1], points[k], fraction);
    }
  }
  return points.back();
}

// Rebuilds even a valid cache, so the length fits the current shape. Duration serves as the speed:
// length 10 at speed 5 takes 2 seconds.
float TweenPathBase::GetSpeedBasedDuration() {
  RefreshCache();
  return Length / Duration;
}

void TweenPathBase::Sample(float factor) {
  // Clamped, so an easing that overshoots stops at the path's ends.
  const float f = Mathf::Clamp01(factor);
  const TweenAnimation* animation = Animation();
  const TweenPathPointData point = animation && animation->SpeedBased ? SampleByFactorSpeedBase(f) : SampleByFactor(f);
  Transform& target = TargetAs<Transform>();
  target.SetPosition(point.Position);
  // A path that stands still has a zero direction, and the target then keeps its rotation.
  if (KeepForward && point.Forward != Vector3::zero) target.SetForward(point.Forward);
}

void TweenPathBase::RecordObject() { StartPosition = ValuePosition(); }

void TweenPathBase::RestoreObject() { SetValuePosition(StartPosition); }

void TweenPathBase::Reset() {
  TweenValueFloat::Reset();
  Precision = DefaultPrecision;
  // A pooled path must not follow its earlier use's shape or turn.
  KeepForward = false;
  IsCached = false;
  CachePositionList.clear();
  Length = 0;
  StoredValue = 0;
}

void Describe(TypeBuilder<TweenPathBase>& type) {
  type.Name("TweenPathBase", "Zyn.Movrakit")
      .Module("Zyn")
      .Base<TweenValueFloat>()
      .Field("KeepForward", &TweenPathBase::KeepForward)
      .Field("Precision", &TweenPathBase::Precision);
}

}  // namespace Zyn::Movrakit
