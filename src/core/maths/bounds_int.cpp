/*
 * Walks the cells of an integer box and clamps one box to another. AllPositionsWithin copies the
 * corners into a range, so later changes to the box do not affect a walk.
 */
#include "core/maths/bounds_int.h"

namespace Core {

// Counts like an odometer: corners (0,0,0) and (2,2,1) give (0,0,0), (1,0,0), (0,1,0), (1,1,0),
// then done.
BoundsInt::Positions::Iterator& BoundsInt::Positions::Iterator::operator++() {
  if (done_) return *this;
  if (++current_.x < max_.x) return *this;
  current_.x = min_.x;
  if (++current_.y < max_.y) return *this;
  current_.y = min_.y;
  if (++current_.z < max_.z) return *this;
  done_ = true;
  return *this;
}

BoundsInt::Positions::Iterator BoundsInt::Positions::begin() const {
  Iterator start;
  start.min_ = min_;
  start.max_ = max_;
  start.current_ = min_;
  // One empty axis means no cells, so the walk starts out equal to end().
  start.done_ = !(min_.x < max_.x && min_.y < max_.y && min_.z < max_.z);
  return start;
}

BoundsInt::Positions BoundsInt::AllPositionsWithin() const {
  Positions positions;
  positions.min_ = Min();
  positions.max_ = Max();
  return positions;
}

// Boxes that do not overlap collapse to zero size at the nearer edge: 0 to 2 clamped to 5 to 8
// gives 5 to 5.
void BoundsInt::ClampToBounds(BoundsInt bounds) {
  const Vector3Int min = Vector3Int::Max(Vector3Int::Min(Min(), bounds.Max()), bounds.Min());
  const Vector3Int max = Vector3Int::Min(Vector3Int::Max(Max(), bounds.Min()), bounds.Max());
  SetMinMax(min, max);
}

std::string BoundsInt::ToString() const { return "Position: " + position.ToString() + ", Size: " + size.ToString(); }

}  // namespace Core
