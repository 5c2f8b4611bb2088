// Planar and spatial geometry, intersections and point generators.
#include <algorithm>
#include <cmath>

#include "core/maths/mathf.h"
#include "core/maths/quaternion.h"
#include "util/maths/math_util.h"

namespace Zyn::Maths::MathUtil {

// This tolerance is shared by the comparisons, intersection tests and rounding in this namespace.
// It is not const, so assigning to it shifts all of those results.
float FloatPrecision = 0.000001f;

namespace {
constexpr float DegreesPerRadian = 57.29578f;
constexpr float RadiansPerDegree = 0.017453292f;
// A square root that rounding cannot push below zero into NaN.
float SafeSqrt(float value) { return std::sqrt(std::max(value, 0.f)); }
// The sign tells the turn from a to b, positive for counter-clockwise with y up, and zero means
// parallel.
float Cross2(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

// The direction is kept while the length changes: (3, 4) lengthened by 5 becomes (6, 8). A
// negative length larger than the magnitude flips the vector.
Vector2 AddVectorLength(Vector2 vector, float length) { return vector.Normalized() * (vector.Magnitude() + length); }
Vector3 AddVectorLength(Vector3 vector, float length) { return vector.Normalized() * (vector.Magnitude() + length); }
// A negative length reverses the direction, which ProjectPointOnPlane relies on.
Vector2 SetVectorLength(Vector2 vector, float length) { return vector.Normalized() * length; }
Vector3 SetVectorLength(Vector3 vector, float length) { return vector.Normalized() * length; }
Vector2 Abs(Vector2 vector) { return {std::fabs(vector.x), std::fabs(vector.y)}; }
Vector3 Abs(Vector3 vector) { return {std::fabs(vector.x), std::fabs(vector.y), std::fabs(vector.z)}; }
float SqrDistance(Vector2 from, Vector2 to) { return (to - from).SqrMagnitude(); }
float SqrDistance(Vector3 from, Vector3 to) { return (to - from).SqrMagnitude(); }

// This overload measures to the segment between the two points, whereas the Vector3 one measures
// to the endless line.
float DistancePointToLine(Vector2 point, Vector2 linePoint1, Vector2 linePoint2) {
  const float a = (linePoint1 - linePoint2).Magnitude();
  const float b = (linePoint1 - point).Magnitude();
  const float c = (linePoint2 - point).Magnitude();
  if (c <= FloatPrecision || b <= FloatPrecision) return 0;
  // When the angle at linePoint1 is right or obtuse, the perpendicular falls outside the segment
  // and that end is nearest. A segment of no length is caught here too, before the division by a.
  if (a <= FloatPrecision || c * c >= a * a + b * b) return b;
  if (b * b >= a * a + c * c) return c;
  // The area comes from the three side lengths, and the height over side a is the distance. For
  // (3, 4) against (0, 0) to (6, 0) the sides are 6, 5 and 5, the area is 12 and the distance 4.
  const float s = (a + b + c) * 0.5f;
  const float area = SafeSqrt(s * (s - a) * (s - b) * (s - c));
  return 2 * area / a;
}

bool IsPointOnSegment(Vector2 point, Vector2 p1, Vector2 p2) {
  return DistancePointToLine(point, p1, p2) <= FloatPrecision;
}

bool LineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection) {
  intersection = Vector2::zero;
  const Vector2 r = p2 - p1;
  const Vector2 s = p4 - p3;
  const float denominator = Cross2(r, s);
  // Parallel segments end here, including ones that overlap on the same line. The output is then
  // zero, so callers must check the return value before using it.
  if (std::fabs(denominator) <= FloatPrecision) return false;
  const Vector2 w = p3 - p1;
  // t and u are the fractions along the first and second segment. For (0, 0) to (4, 4) against (0,
  // 4) to (4, 0) both are 0.5, giving (2, 2).
  const float t = Cross2(w, s) / denominator;
  const float u = Cross2(w, r) / denominator;
  // The small slack lets segments that just touch at an end count as crossing despite rounding.
  if (t < -FloatPrecision || t > 1 + FloatPrecision || u < -FloatPrecision || u > 1 + FloatPrecision) return false;
  intersection = p1 + r * t;
  return true;
}

float ClampAngle360(float angle) {
  if (!std::isfinite(angle)) return angle - angle;  // NaN: no turn of an endless angle is meaningful
  if (angle < 0) {
    angle = std::fmod(angle, 360.f);
    if (angle < 0) angle += 360;
    // A tiny negative angle plus 360 can round to exactly 360, which becomes 0 here. Adding zero
    // turns the negative zero left by -360 into plain zero.
    return angle == 360.f ? 0.f : angle + 0.f;
  }
  if (angle > 360) {
    const float rest = std::fmod(angle, 360.f);
    // Positive full turns stay at 360, so 720 gives 360 while 450 gives 90.
    return rest == 0 ? 360.f : rest;
  }
  return angle;
}

// origin is the position that moves and point is the pivot. A positive angle, in degrees, turns
// clockwise with y up: (1, 0) about (0, 0) by 90 gives (0, -1).
Vector2 Rotate(Vector2 origin, Vector2 point, float angle) {
  // Coinciding points have no direction, and the division below would be zero by zero.
  if (origin == point) return origin;
  const float dx = origin.x - point.x;
  const float dy = origin.y - point.y;
  const float r = std::sqrt(dx * dx + dy * dy);
  float alpha = std::atan(dy / dx);
  const float pi = Mathf::PI;
  // std::atan covers just half a turn, so the signs of dy and alpha restore the quadrant and bring
  // alpha into 0 to 2 pi.
  if (dy > 0 && alpha < 0) alpha += pi;
  if (dy < 0 && alpha > 0) alpha += pi;
  if (dy < 0 && alpha < 0) alpha += 2 * pi;
  // For a nearly level offset the sign of alpha is unreliable, so the side of the pivot decides
  // between 0 and pi.
  if (std::fabs(dy) < FloatPrecision) {
    if (dx > 0) alpha = 0;
    if (dx < 0) alpha = pi;
  }
  const float theta = alpha + angle * -2 * pi / 360;
  return {point.x + r * std::cos(theta), point.y + r * std::sin(theta)};
}

// Tests whether the point lies in the strip between the line through a and b and its parallel
// through c, borders included.
bool IsPointInIntercept(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
  float vp, va, vc;
  // Vertical edges are compared by x, since their slope would divide by almost zero.
  if (std::fabs(a.x - b.x) < FloatPrecision) {
    vp = point.x, va = a.x, vc = c.x;
  } else if (std::fabs(a.y - b.y) < FloatPrecision) {
    vp = point.y, va = a.y, vc = c.y;
  } else {
    // Lines of equal slope are ordered by their y intercepts, so comparing those three numbers is
    // enough.
    const float k = (a.y - b.y) / (a.x - b.x);
    vp = point.y - k * point.x, va = a.y - k * a.x, vc = c.y - k * c.x;
  }
  return vp >= std::min(va, vc) && vp <= std::max(va, vc);
}

bool IsPointInTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
  // The triangle is exactly the overlap of its three strips, one for each edge and the corner
  // opposite it.
  return IsPointInIntercept(point, a, b, c) && IsPointInIntercept(point, a, c, b) && IsPointInIntercept(point, b, c, a);
}

bool IsPointInPolygon(Vector2 point, std::span<const Vector2> polygonPoints, bool containEdge) {
  if (polygonPoints.empty()) return false;
  bool inside = false;
  const size_t count = polygonPoints.size();
  // j trails i by one and starts at the last point, so the closing edge is covered without
  // repeating the first point.
  for (size_t i = 0, j = count - 1; i < count; j = i++) {
    const Vector2 pi = polygonPoints[i];
    const Vector2 pj = polygonPoints[j];
    // Edges are settled first because the crossing count below is not dependable for points on the
    // border.
    if (IsPointOnSegment(point, pi, pj)) return containEdge;
    // Each edge crossed by a ray towards larger x flips the result. The strict comparisons count a
    // shared corner once and skip level edges, which also keeps the divisor from being zero.
    if ((point.y < pj.y) != (point.y < pi.y) && point.x < (point.y - pi.y) * (pi.x - pj.x) / (pi.y - pj.y) + pi.x) {
      inside = !inside;
    }
  }
  return inside;
}

// Works in the x and z plane and ignores y. The sign of the sum depends on winding, so it is
// dropped at the end; a square of side 2 sums to 8 and returns 4.
float PolygonArea(std::span<const Vector3> polygonPoints) {
  float sum = 0;
  for (size_t i = 0; i < polygonPoints.size(); ++i) {
    const Vector3 a = polygonPoints[i];
    const Vector3 b = polygonPoints[(i + 1) % polygonPoints.size()];
    sum += a.x * b.z - b.x * a.z;
  }
  return std::fabs(sum * 0.5f);
}

float DistancePointToLine(Vector3 point, Vector3 p1, Vector3 p2) {
  const Vector3 v = point - p1;
  const Vector3 w = Vector3::Project(v, p2 - p1);
  // Subtracting the squared part along the line leaves the squared perpendicular distance, which
  // rounding may push slightly below zero.
  return SafeSqrt(v.SqrMagnitude() - w.SqrMagnitude());
}

float DistancePointToPlane(Vector3 point, Vector3 planePoint, Vector3 planeNormal) {
  // The result is signed, positive on the side the normal points to. It is a true distance for a
  // unit normal; a normal of length 2 doubles it.
  return Vector3::Dot(planeNormal, point - planePoint);
}

Vector3 NearestPointToLine(Vector3 p1, Vector3 p2, Vector3 point) {
  const Vector3 d = (p2 - p1).Normalized();
  return p1 + d * Vector3::Dot(point - p1, d);
}

Vector3 NearestPointToLineSegment(Vector3 p1, Vector3 p2, Vector3 point) {
  const Vector3 d = (p2 - p1).Normalized();
  // Limiting the distance along the direction to the segment's length makes points beyond an end
  // snap to that end.
  const float along = std::clamp(Vector3::Dot(point - p1, d), 0.f, (p2 - p1).Magnitude());
  return p1 + d * along;
}

bool NearestPointsOnLines(Vector3 p1, Vector3 v1, Vector3 p2, Vector3 v2, Vector3& closestPoint1,
                          Vector3& closestPoint2) {
  closestPoint1 = Vector3::zero;
  closestPoint2 = Vector3::zero;
  const float a = Vector3::Dot(v1, v1);
  const float b = Vector3::Dot(v1, v2);
  const float e = Vector3::Dot(v2, v2);
  // This equals the squared length of the cross product of v1 and v2, so it nears zero for
  // parallel lines, which have no single closest pair. The directions need not be unit vectors.
  const float d = a * e - b * b;
  if (std::fabs(d) <= FloatPrecision) return false;
  const Vector3 r = p1 - p2;
  const float c = Vector3::Dot(v1, r);
  const float f = Vector3::Dot(v2, r);
  closestPoint1 = p1 + v1 * ((b * f - c * e) / d);
  closestPoint2 = p2 + v2 * ((a * f - c * b) / d);
  return true;
}

// Returns 0 between the ends, 1 at or before p1 and 2 beyond p2. The point should lie on the line
// already, because the far end is tested by comparing lengths.
int PointOnWhichSideOfLineSegment(Vector3 p1, Vector3 p2, Vector3 point) {
  const Vector3 s = p2 - p1;
  const Vector3 q = point - p1;
  if (Vector3::Dot(q, s) <= 0) return 1;
  return q.Magnitude() <= s.Magnitude() ? 0 : 2;
}

Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVector, Vector3 point) {
  // lineVector must have length 1, as it is used twice: a length of 2 would make the offset four
  // times too long.
  return linePoint + lineVector * Vector3::Dot(point - linePoint, lineVector);
}

Vector3 ProjectPointOnLineSegment(Vector3 p1, Vector3 p2, Vector3 point) {
  // Projecting first puts the point on the line, as the side test expects. For (0, 0, 0) to (10,
  // 0, 0), the point (12, 3, 0) projects to (12, 0, 0), gets side 2 and returns p2.
  const Vector3 r = ProjectPointOnLine(p1, (p2 - p1).Normalized(), point);
  switch (PointOnWhichSideOfLineSegment(p1, p2, r)) {
    case 0: return r;
    case 1: return p1;
    default: return p2;
  }
}

Vector3 ProjectPointOnPlane(Vector3 planePoint, Vector3 planeNormal, Vector3 point) {
  // Steps back along the normal by the signed distance, so it works from either side. planeNormal
  // must be a unit vector.
  return point + SetVectorLength(planeNormal, -DistancePointToPlane(point, planePoint, planeNormal));
}

Vector3 ProjectVectorOnPlane(Vector3 planeNormal, Vector3 vector) {
  // Removes the part of the vector along the normal, which must be a unit vector.
  return vector - planeNormal * Vector3::Dot(vector, planeNormal);
}

namespace {
// Lines meet when they are neither parallel (their directions' cross product vanishes) nor skew (the gap between
// them leaves their common plane).
bool Meet(Vector3 p1, Vector3 v1, Vector3 p2, Vector3 v2, Vector3& c12, float& sqrCross) {
  // Both outputs are filled before any return, so the callers can reuse them for their own
  // division.
  c12 = Vector3::Cross(v1, v2);
  sqrCross = c12.SqrMagnitude();
  if (sqrCross <= FloatPrecision * FloatPrecision) return false;
  // This product grows with the lengths of the directions and of the gap, so the tolerance is not
  // a plain distance.
  const float planar = Vector3::Dot(p2 - p1, c12);
  return planar < FloatPrecision && planar > -FloatPrecision;
}
}  // namespace

bool LineIntersection(Vector3 p1, Vector3 v1, Vector3 p2, Vector3 v2, Vector3& intersection) {
  intersection = Vector3::zero;
  Vector3 c12;
  float sqrCross;
  if (!Meet(p1, v1, p2, v2, c12, sqrCross)) return false;
  // s counts multiples of v1, not units of length. Crossing the offset with v2 removes the second
  // line's unknown.
  const float s = Vector3::Dot(Vector3::Cross(p2 - p1, v2), c12) / sqrCross;
  intersection = p1 + v1 * s;
  return true;
}

bool LineIntersection(Vector3 p1, Vector3 v1, Vector3 p2, Vector3 v2, float& len1, float& len2) {
  // Infinity in both outputs marks lines that do not meet. Otherwise they are multiples of v1 and
  // v2, which equal signed distances when those are unit vectors.
  len1 = Mathf::Infinity;
  len2 = Mathf::Infinity;
  Vector3 c12;
  float sqrCross;
  if (!Meet(p1, v1, p2, v2, c12, sqrCross)) return false;
  const Vector3 w = p2 - p1;
  len1 = Vector3::Dot(Vector3::Cross(w, v2), c12) / sqrCross;
  len2 = Vector3::Dot(Vector3::Cross(w, v1), c12) / sqrCross;
  return true;
}

bool PlaneIntersection(Vector3 planePoint1, Vector3 planeNormal1, Vector3 planePoint2, Vector3 planeNormal2,
                       Vector3& linePoint, Vector3& lineVector) {
  linePoint = Vector3::zero;
  lineVector = Vector3::Cross(planeNormal1, planeNormal2);
  // This direction lies in the second plane at right angles to the shared line, so following it
  // from planePoint2 reaches the first plane.
  const Vector3 ldir = Vector3::Cross(planeNormal2, lineVector);
  const float den = Vector3::Dot(planeNormal1, ldir);
  // For unit normals den is the squared sine of the angle between the planes, so planes within
  // about 4.4 degrees of parallel are rejected. lineVector is already set by then.
  if (std::fabs(den) <= 0.006f) return false;
  const float t = Vector3::Dot(planeNormal1, planePoint1 - planePoint2) / den;
  linePoint = planePoint2 + ldir * t;
  return true;
}

bool LinePlaneIntersection(Vector3 linePoint, Vector3 lineVector, Vector3 planePoint, Vector3 planeNormal,
                           Vector3& intersection) {
  intersection = Vector3::zero;
  const float num = Vector3::Dot(planePoint - linePoint, planeNormal);
  const float den = Vector3::Dot(lineVector, planeNormal);
  if (std::fabs(den) <= FloatPrecision) return false;
  // The quotient is a distance along lineVector when that is a unit vector, and negative when the
  // plane lies behind linePoint. The length of planeNormal cancels out.
  intersection = linePoint + SetVectorLength(lineVector, num / den);
  return true;
}

float Angle(Vector3 vector1, Vector3 vector2) {
  const float dot = Vector3::Dot(vector1.Normalized(), vector2.Normalized());
  // Rounding can carry the dot product just past 1, where std::acos returns NaN, hence the clamp.
  return std::acos(std::clamp(dot, -1.f, 1.f)) * DegreesPerRadian;
}

float AngleSigned(Vector3 vector1, Vector3 vector2, Vector3 normal) {
  // The angle is positive when the cross product points along normal. vector1 and vector2 may have
  // any length, since both arguments scale alike, but normal should be a unit vector.
  return std::atan2(Vector3::Dot(normal, Vector3::Cross(vector1, vector2)), Vector3::Dot(vector1, vector2)) *
         DegreesPerRadian;
}

float AngleVectorPlane(Vector3 vector, Vector3 planeNormal) {
  // The result is in radians, unlike Angle and AngleSigned, and both inputs must be unit vectors.
  return HalfPi - std::acos(std::clamp(Vector3::Dot(vector, planeNormal), -1.f, 1.f));
}

// The order of the points sets the direction: (0, 0, 0), (1, 0, 0), (0, 1, 0) gives (0, 0, 1), and
// swapping the last two reverses it.
Vector3 PlaneFrom3Points(Vector3 p1, Vector3 p2, Vector3 p3) { return Vector3::Cross(p2 - p1, p3 - p1).Normalized(); }

Vector3 Rotate(Vector3 origin, Vector3 point, Vector3 axis, float angle) {
  // As in the planar overload, origin is what moves and point is the pivot.
  return point + Quaternion::AngleAxis(angle, axis) * (origin - point);
}

std::vector<Vector3> GetCirclePoints(Vector3 center, float radius, int deltaAngle) {
  std::vector<Vector3> points;
  if (deltaAngle <= 0) return points;
  // deltaAngle is the number of points, not the step between them: 4 places points at 0, 90, 180
  // and 270 degrees.
  const int step = 360 / deltaAngle;
  for (int k = 0; k < deltaAngle; ++k) {
    const float a = static_cast<float>(k * step) * RadiansPerDegree;
    points.push_back(center + Vector3{radius * std::cos(a), 0, radius * std::sin(a)});
  }
  return points;
}

std::vector<Vector3> GetEllipsePoints(Vector3 center, float radiusShort, float radiusLong, int deltaAngle) {
  std::vector<Vector3> points(static_cast<size_t>(std::max(deltaAngle, 0)));
  // Again a point count, but with a fractional step: 100 points lie 3.6 degrees apart. For 0 the
  // list is empty and the step goes unused.
  const float step = 360.f / static_cast<float>(deltaAngle);
  float degrees = 0;
  for (Vector3& point : points) {
    const float a = degrees * RadiansPerDegree;
    point = center + Vector3{radiusShort * std::cos(a), 0, radiusLong * std::sin(a)};
    degrees += step;
  }
  return points;
}

std::vector<Vector3> GetSectorPoints(Vector3 center, Vector3 egdePoint, float angleDiffer) {
  const Vector3 dir = egdePoint - center;
  const float radius = dir.Magnitude();
  // Points sit 3 degrees apart, plus one for the far end and one for the centre, so 90 degrees
  // needs 32 slots. The clamp keeps room for the centre and caps the allocation.
  const long long slots = static_cast<long long>(std::trunc(angleDiffer / 3)) + 2;
  std::vector<Vector3> points(static_cast<size_t>(std::clamp(slots, 1LL, 1LL << 24)));
  points[0] = center;
  const float start = std::trunc(Vector2::Angle({1, 0}, {dir.x, dir.z}));
  size_t index = 1;
  // Accumulated float steps may not match the slot count, so the index is bounded as well.
  for (float a = start; a <= start + angleDiffer && index < points.size(); a += 3, ++index) {
    const float radians = a * RadiansPerDegree;
    const float lift = std::fabs(std::cos((a - angleDiffer / 2) * RadiansPerDegree) * egdePoint.y - egdePoint.y);
    points[index] = center + Vector3{radius * std::cos(radians), lift + egdePoint.y, radius * std::sin(radians)};
  }
  return points;
}

// The order is the top point, then angle rings of 360 points each, one degree apart, then the
// centre. An angle of 90 covers the upper half with 32402 points.
std::vector<Vector3> GetSphereVertices(Vector3 center, float radius, int angle) {
  std::vector<Vector3> points{center + Vector3{0, radius, 0}};
  for (int phi = 1; phi <= angle; ++phi) {
    const float p = static_cast<float>(phi) * RadiansPerDegree;
    for (int theta = 0; theta < 360; ++theta) {
      const float t = static_cast<float>(theta) * RadiansPerDegree;
      points.push_back(center + Vector3{std::sin(p) * std::cos(t), std::cos(p), std::sin(p) * std::sin(t)} * radius);
    }
  }
  points.push_back(center);
  return points;
}

}  // namespace Zyn::Maths::MathUtil
