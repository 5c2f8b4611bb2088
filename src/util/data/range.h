#pragma once

// Intervals of floats, and boxes made of one interval per axis. An interval is not kept ordered: `Min` may exceed
// `Max` until `SortMinMax` runs, and the operations take the two ends as they are.

#include "core/maths/vector2.h"
#include "core/maths/vector3.h"

namespace Zyn::Data {

struct Range {
  float Min = 0;
  float Max = 0;

  Range() = default;
  Range(float min, float max) : Min(min), Max(max) {}

  float Size() const { return Max - Min; }
  /// Keeps the centre.
  void SetSize(float value);
  float Center() const { return (Min + Max) * 0.5f; }
  /// Keeps the size.
  void SetCenter(float value);

  void SortMinMax();
  bool Contains(float value) const { return Min <= value && value <= Max; }
  /// The nearest value of the interval: an end when `value` lies outside.
  float Closest(float value) const;
  bool Intersects(const Range& other) const { return other.Max >= Min && other.Min <= Max; }
  /// The larger minimum and the smaller maximum; for disjoint intervals `Min` exceeds `Max`.
  Range GetIntersection(const Range& other) const;
  /// Negative below the interval, positive above it, 0 inside.
  float SignedDistance(float value) const;
  float Distance(float value) const;
  /// Widens to hold `value`: moves `Min` when it lies below, else `Max` when it lies above.
  void Encapsulate(float value);
  void Encapsulate(const Range& other);
  void Expand(float size);
  void Offset(float offset);

  friend bool operator==(const Range&, const Range&) = default;
};

struct Range2 {
  Range X;
  Range Y;

  Range2() = default;
  Range2(Range x, Range y) : X(x), Y(y) {}
  Range2(Core::Vector2 min, Core::Vector2 max) : X(min.x, max.x), Y(min.y, max.y) {}

  Core::Vector2 Min() const { return {X.Min, Y.Min}; }
  void SetMin(Core::Vector2 value);
  Core::Vector2 Max() const { return {X.Max, Y.Max}; }
  void SetMax(Core::Vector2 value);
  Core::Vector2 Size() const { return {X.Size(), Y.Size()}; }
  void SetSize(Core::Vector2 value);
  Core::Vector2 center() const { return {X.Center(), Y.Center()}; }
  void Setcenter(Core::Vector2 value);

  void SortMinMax();
  bool Contains(Core::Vector2 point) const { return X.Contains(point.x) && Y.Contains(point.y); }
  bool Intersects(const Range2& other) const { return X.Intersects(other.X) && Y.Intersects(other.Y); }
  Core::Vector2 Closest(Core::Vector2 point) const { return {X.Closest(point.x), Y.Closest(point.y)}; }
  Range2 GetIntersection(const Range2& other) const { return {X.GetIntersection(other.X), Y.GetIntersection(other.Y)}; }
  Core::Vector2 SignedDistance2(Core::Vector2 point) const;
  Core::Vector2 Distance2(Core::Vector2 point) const;
  float SqrDistance(Core::Vector2 point) const { return Distance2(point).SqrMagnitude(); }
  float Distance(Core::Vector2 point) const { return Distance2(point).Magnitude(); }
  void Encapsulate(Core::Vector2 point);
  void Encapsulate(const Range2& other);
  void Expand(Core::Vector2 size);
  void Expand(float size);
  void Offset(Core::Vector2 offset);

  friend bool operator==(const Range2&, const Range2&) = default;
};

struct Range3 {
  Range X;
  Range Y;
  Range Z;

  Range3() = default;
  Range3(Range x, Range y, Range z) : X(x), Y(y), Z(z) {}
  Range3(Core::Vector3 min, Core::Vector3 max) : X(min.x, max.x), Y(min.y, max.y), Z(min.z, max.z) {}

  Core::Vector3 Min() const { return {X.Min, Y.Min, Z.Min}; }
  void SetMin(Core::Vector3 value);
  Core::Vector3 Max() const { return {X.Max, Y.Max, Z.Max}; }
  void SetMax(Core::Vector3 value);
  Core::Vector3 Size() const { return {X.Size(), Y.Size(), Z.Size()}; }
  void SetSize(Core::Vector3 value);
  Core::Vector3 Center() const { return {X.Center(), Y.Center(), Z.Center()}; }
  void SetCenter(Core::Vector3 value);

  void SortMinMax();
  bool Contains(Core::Vector3 point) const;
  bool Intersects(const Range3& other) const;
  Core::Vector3 Closest(Core::Vector3 point) const;
  Range3 GetIntersection(const Range3& other) const;
  Core::Vector3 SignedDistance3(Core::Vector3 point) const;
  Core::Vector3 Distance3(Core::Vector3 point) const;
  float SqrDistance(Core::Vector3 point) const { return Distance3(point).SqrMagnitude(); }
  float Distance(Core::Vector3 point) const { return Distance3(point).Magnitude(); }
  void Encapsulate(Core::Vector3 point);
  void Encapsulate(const Range3& other);
  void Expand(Core::Vector3 size);
  void Expand(float size);
  void Offset(Core::Vector3 offset);

  friend bool operator==(const Range3&, const Range3&) = default;
};

}  // namespace Zyn::Data
