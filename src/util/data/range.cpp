/*
 * Resizes, moves, clamps to, measures and merges float intervals, then applies the same steps to
 * boxes one axis at a time. The box methods hold no arithmetic of their own: each hands a
 * coordinate to the matching interval method, so a change there reaches both two and three
 * dimensions. Axes never influence one another. Nothing here sorts the ends on its own, so callers
 * with reversed ends run `SortMinMax` before clamping or measuring.
 */
#include "util/data/range.h"

#include <algorithm>
#include <utility>

namespace Zyn::Data {

void Range::SetSize(float value) {
  // The sum is taken before either end moves, because it holds the old centre. For 2..6 and size
  // 10 the sum is 8, which gives -1..9.
  const float sum = Min + Max;
  Min = (sum - value) * 0.5f;
  Max = (sum + value) * 0.5f;
}

void Range::SetCenter(float value) {
  // Half the old size must be read before `Min` is overwritten. For 2..6 and centre 10 it is 2,
  // which gives 8..12.
  const float half = (Max - Min) * 0.5f;
  Min = value - half;
  Max = value + half;
}

void Range::SortMinMax() {
  if (Min > Max) std::swap(Min, Max);
}

float Range::Closest(float value) const {
  if (value <= Min) return Min;
  if (value >= Max) return Max;
  return value;
}

Range Range::GetIntersection(const Range& other) const { return {std::max(Min, other.Min), std::min(Max, other.Max)}; }

float Range::SignedDistance(float value) const {
  if (value < Min) return value - Min;
  if (value > Max) return value - Max;
  return 0;
}

float Range::Distance(float value) const {
  if (value < Min) return Min - value;
  if (value > Max) return value - Max;
  return 0;
}

void Range::Encapsulate(float value) {
  // A default interval is the point 0, not an empty one: taking in 5 gives 0..5.
  if (value < Min) {
    Min = value;
  } else if (value > Max) {
    Max = value;
  }
}

void Range::Encapsulate(const Range& other) {
  // Two separate tests, since both ends may have to move: 2..4 taking in 0..9 becomes 0..9.
  if (other.Min < Min) Min = other.Min;
  if (other.Max > Max) Max = other.Max;
}

void Range::Expand(float size) {
  // Each end moves by `size`, so the length grows by twice that: 2..6 expanded by 1 is 1..7. A
  // negative `size` shrinks, and can push `Min` past `Max`.
  Min -= size;
  Max += size;
}

void Range::Offset(float offset) {
  Min += offset;
  Max += offset;
}

// ---- Range2

void Range2::SetMin(Core::Vector2 value) {
  X.Min = value.x;
  Y.Min = value.y;
}
void Range2::SetMax(Core::Vector2 value) {
  X.Max = value.x;
  Y.Max = value.y;
}
void Range2::SetSize(Core::Vector2 value) {
  X.SetSize(value.x);
  Y.SetSize(value.y);
}
void Range2::Setcenter(Core::Vector2 value) {
  X.SetCenter(value.x);
  Y.SetCenter(value.y);
}
void Range2::SortMinMax() {
  X.SortMinMax();
  Y.SortMinMax();
}
Core::Vector2 Range2::SignedDistance2(Core::Vector2 point) const {
  return {X.SignedDistance(point.x), Y.SignedDistance(point.y)};
}
// Gives the gap per axis, 0 where the point lies within that axis. `Distance` takes the length of
// this vector, so gaps of 3 and 4 give 5.
Core::Vector2 Range2::Distance2(Core::Vector2 point) const { return {X.Distance(point.x), Y.Distance(point.y)}; }
void Range2::Encapsulate(Core::Vector2 point) {
  X.Encapsulate(point.x);
  Y.Encapsulate(point.y);
}
void Range2::Encapsulate(const Range2& other) {
  X.Encapsulate(other.X);
  Y.Encapsulate(other.Y);
}
void Range2::Expand(Core::Vector2 size) {
  X.Expand(size.x);
  Y.Expand(size.y);
}
void Range2::Expand(float size) { Expand(Core::Vector2(size, size)); }
void Range2::Offset(Core::Vector2 offset) {
  X.Offset(offset.x);
  Y.Offset(offset.y);
}

// ---- Range3

void Range3::SetMin(Core::Vector3 value) {
  X.Min = value.x;
  Y.Min = value.y;
  Z.Min = value.z;
}
void Range3::SetMax(Core::Vector3 value) {
  X.Max = value.x;
  Y.Max = value.y;
  Z.Max = value.z;
}
void Range3::SetSize(Core::Vector3 value) {
  X.SetSize(value.x);
  Y.SetSize(value.y);
  Z.SetSize(value.z);
}
void Range3::SetCenter(Core::Vector3 value) {
  X.SetCenter(value.x);
  Y.SetCenter(value.y);
  Z.SetCenter(value.z);
}
void Range3::SortMinMax() {
  X.SortMinMax();
  Y.SortMinMax();
  Z.SortMinMax();
}
bool Range3::Contains(Core::Vector3 point) const {
  return X.Contains(point.x) && Y.Contains(point.y) && Z.Contains(point.z);
}
// Boxes meet only when they overlap on all three axes; touching faces count, as the interval test
// includes its ends.
bool Range3::Intersects(const Range3& other) const {
  return X.Intersects(other.X) && Y.Intersects(other.Y) && Z.Intersects(other.Z);
}
Core::Vector3 Range3::Closest(Core::Vector3 point) const {
  return {X.Closest(point.x), Y.Closest(point.y), Z.Closest(point.z)};
}
// One axis with `Min` above `Max` is enough to make the result no real box, even if the other two
// overlap.
Range3 Range3::GetIntersection(const Range3& other) const {
  return {X.GetIntersection(other.X), Y.GetIntersection(other.Y), Z.GetIntersection(other.Z)};
}
Core::Vector3 Range3::SignedDistance3(Core::Vector3 point) const {
  return {X.SignedDistance(point.x), Y.SignedDistance(point.y), Z.SignedDistance(point.z)};
}
Core::Vector3 Range3::Distance3(Core::Vector3 point) const {
  return {X.Distance(point.x), Y.Distance(point.y), Z.Distance(point.z)};
}
void Range3::Encapsulate(Core::Vector3 point) {
  X.Encapsulate(point.x);
  Y.Encapsulate(point.y);
  Z.Encapsulate(point.z);
}
void Range3::Encapsulate(const Range3& other) {
  X.Encapsulate(other.X);
  Y.Encapsulate(other.Y);
  Z.Encapsulate(other.Z);
}
void Range3::Expand(Core::Vector3 size) {
  X.Expand(size.x);
  Y.Expand(size.y);
  Z.Expand(size.z);
}
void Range3::Expand(float size) { Expand(Core::Vector3(size, size, size)); }
void Range3::Offset(Core::Vector3 offset) {
  X.Offset(offset.x);
  Y.Offset(offset.y);
  Z.Offset(offset.z);
}

}  // namespace Zyn::Data
