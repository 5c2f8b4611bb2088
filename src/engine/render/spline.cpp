/*
 * Evaluates the curve in local space with LocalAt and converts the result to world space. Measure
 * samples it into a table of cumulative world distances, which Length reads forwards and Travel
 * searches backwards, from distance to percent. Both call Measure first, so the table is current
 * before use.
 */
#include "engine/render/spline.h"

#include <algorithm>
#include <cmath>

#include "core/maths/mathf.h"
#include "core/type_builder.h"
#include "engine/scene/transform.h"

namespace Engine {

// Four open points make three segments, so percent 0.5 scales to 1.5: segment 1, t 0.5. At percent
// 1 the segment is held at the last one with t 1, which lands on the end point.
Vector3 Spline::LocalAt(float percent) const {
  const size_t count = points.size();
  if (count == 0) return {};
  if (count == 1) return points[0];
  const size_t segments = closed ? count : count - 1;
  const float scaled = Mathf::Clamp01(percent) * float(segments);
  size_t segment = std::min(size_t(scaled), segments - 1);
  const float t = scaled - float(segment);
  // Neighbours wrap on a closed curve and repeat the end point on an open one. Adding count before
  // the second remainder handles index -1, whose first remainder is negative.
  auto point = [&](long index) {
    if (closed) return points[size_t((index % long(count) + long(count)) % long(count))];
    return points[size_t(std::clamp(index, 0L, long(count) - 1))];
  };
  const Vector3 p0 = point(long(segment)), p1 = point(long(segment) + 1);
  Vector3 m0, m1;
  if (tangents.size() == count) {
    m0 = tangents[segment];
    m1 = tangents[(segment + 1) % count];
  } else {
    m0 = (p1 - point(long(segment) - 1)) * 0.5f;
    m1 = (point(long(segment) + 2) - p0) * 0.5f;
  }
  const float t2 = t * t, t3 = t2 * t;
  return p0 * (2 * t3 - 3 * t2 + 1) + m0 * (t3 - 2 * t2 + t) + p1 * (-2 * t3 + 3 * t2) + m1 * (t3 - t2);
}

void Spline::Measure() const {
  const uint64_t version = GetTransform().WorldVersion();
  // The points and tangents are public fields with no setter to report a change, so they are
  // compared with copies. samplesPerSegment is not compared; call Rebuild after changing it.
  if (version == measuredVersion_ && measuredPoints_ == points && measuredTangents_ == tangents &&
      measuredClosed_ == closed && !table_.empty())
    return;
  // Counting at least one segment gives the table three or more entries, so DistanceAt can always
  // read a pair.
  const size_t segments = points.size() < 2 ? 1 : (closed ? points.size() : points.size() - 1);
  const size_t samples = segments * size_t(std::clamp(samplesPerSegment, 2, 256));
  table_.assign(samples + 1, 0.f);
  const Transform& transform = GetTransform();
  Vector3 previous = transform.TransformPoint(LocalAt(0));
  for (size_t i = 1; i <= samples; ++i) {
    const Vector3 here = transform.TransformPoint(LocalAt(float(i) / float(samples)));
    table_[i] = table_[i - 1] + Vector3::Distance(previous, here);
    previous = here;
  }
  measuredVersion_ = version;
  measuredPoints_ = points;
  measuredTangents_ = tangents;
  measuredClosed_ = closed;
}

void Spline::Rebuild() {
  measuredVersion_ = UINT64_MAX;
  Measure();
}

namespace {

float DistanceAt(const std::vector<float>& table, float percent) {
  const float scaled = Mathf::Clamp01(percent) * float(table.size() - 1);
  const size_t i = std::min(size_t(scaled), table.size() - 2);
  return Mathf::Lerp(table[i], table[i + 1], scaled - float(i));
}

}  // namespace

float Spline::Length(float from, float to) const {
  Measure();
  return DistanceAt(table_, to) - DistanceAt(table_, from);
}

Vector3 Spline::EvaluatePosition(float percent) const { return GetTransform().TransformPoint(LocalAt(percent)); }

// Takes the difference between positions slightly before and after; clamping makes it one-sided at
// the ends.
Vector3 Spline::EvaluateForward(float percent) const {
  const float step = 1e-3f;
  const float a = Mathf::Clamp01(percent - step), b = Mathf::Clamp01(percent + step);
  const Vector3 direction = EvaluatePosition(b) - EvaluatePosition(a);
  return direction.SqrMagnitude() > 1e-12f ? direction.Normalized() : Vector3::forward;
}

// A negative distance travels backwards. With table {0, 1, 3}, from 0 and distance 2, the goal
// lies halfway between entries 1 and 2, giving (1 + 0.5) / 2 = 0.75.
float Spline::Travel(float from, float distance) const {
  Measure();
  const float goal = std::clamp(DistanceAt(table_, from) + distance, 0.f, table_.back());
  const auto upper = std::lower_bound(table_.begin(), table_.end(), goal);
  if (upper == table_.begin()) return 0;
  if (upper == table_.end()) return 1;
  const size_t i = size_t(upper - table_.begin());
  const float span = table_[i] - table_[i - 1];
  const float t = span > 0 ? (goal - table_[i - 1]) / span : 0;
  return (float(i - 1) + t) / float(table_.size() - 1);
}

void Describe(TypeBuilder<Spline>& type) {
  type.Name("Spline", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Field("points", &Spline::points)
      .Field("tangents", &Spline::tangents)
      .Field("closed", &Spline::closed)
      .Field("samplesPerSegment", &Spline::samplesPerSegment)
      .Method("Rebuild", &Spline::Rebuild);
}

}  // namespace Engine
