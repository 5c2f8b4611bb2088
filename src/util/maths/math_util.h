#pragma once

// Pure helpers on floats and 2D and 3D vectors: planar and spatial geometry, intersections and projections, angles,
// point generators, Bezier, Catmull-Rom and way-point paths, shaped interpolation, tolerant comparison, rounding to
// significant digits, remapping and clamping. Angles are degrees unless a name or comment says radians; planar point
// generators work in the horizontal XZ plane, a point at angle a lying at (cos a, 0, sin a) from the centre. The one
// state is the tolerance FloatPrecision, which every tolerance test reads. Out parameters are written on every path.

#include <span>
#include <vector>

#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "extensions/zyn.h"

namespace Zyn::Maths::MathUtil {

inline constexpr float Sqrt2 = 1.4142135f;
inline constexpr float Sqrt3 = 1.7320508f;
inline constexpr float TwoPi = 6.2831855f;
inline constexpr float HalfPi = 1.5707964f;
inline constexpr float OneMillionth = 0.000001f;
inline constexpr float Million = 1000000;

/// The tolerance of the comparisons below; 0.000001 at first.
extern float FloatPrecision;

// ---- Planar geometry

/// The vector's direction scaled to its length plus `length`; zero stays zero.
Vector2 AddVectorLength(Vector2 vector, float length);
Vector3 AddVectorLength(Vector3 vector, float length);
/// The vector's direction scaled to `length`; zero stays zero.
Vector2 SetVectorLength(Vector2 vector, float length);
Vector3 SetVectorLength(Vector3 vector, float length);
Vector2 Abs(Vector2 vector);
Vector3 Abs(Vector3 vector);
float SqrDistance(Vector2 from, Vector2 to);
float SqrDistance(Vector3 from, Vector3 to);
/// The distance from the point to the segment between the two line points.
float DistancePointToLine(Vector2 point, Vector2 linePoint1, Vector2 linePoint2);
/// Whether the point lies on the segment p1-p2, within FloatPrecision.
bool IsPointOnSegment(Vector2 point, Vector2 p1, Vector2 p2);
/// Where the segments p1-p2 and p3-p4 meet, ends included; false for segments that do not meet or are parallel, with
/// `intersection` zero.
bool LineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection);
/// The angle in [0, 360]; 360 stays 360, and whole turns above it come to 360.
float ClampAngle360(float angle);
/// `origin` turned about `point` by `angle` degrees, clockwise for positive angles.
Vector2 Rotate(Vector2 origin, Vector2 point, float angle);
/// Whether the point lies in the closed band between the line through a and b and its parallel through c.
bool IsPointInIntercept(Vector2 point, Vector2 a, Vector2 b, Vector2 c);
bool IsPointInTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c);
/// Even-odd crossings; a point on an edge gives `containEdge`. An empty polygon gives false.
bool IsPointInPolygon(Vector2 point, std::span<const Vector2> polygonPoints, bool containEdge);
/// The area of the ring projected on the XZ plane.
float PolygonArea(std::span<const Vector3> polygonPoints);

// ---- Spatial geometry

/// The distance to the infinite line through p1 and p2.
float DistancePointToLine(Vector3 point, Vector3 p1, Vector3 p2);
/// Signed, and scaled by the normal's length.
float DistancePointToPlane(Vector3 point, Vector3 planePoint, Vector3 planeNormal);
Vector3 NearestPointToLine(Vector3 p1, Vector3 p2, Vector3 point);
Vector3 NearestPointToLineSegment(Vector3 p1, Vector3 p2, Vector3 point);
/// The closest points of two lines given by a point and a direction; false for parallel lines.
bool NearestPointsOnLines(Vector3 p1, Vector3 v1, Vector3 p2, Vector3 v2, Vector3& closestPoint1,
                          Vector3& closestPoint2);
/// 0 when the point projects onto the segment, 1 when it lies before p1, 2 beyond p2.
int PointOnWhichSideOfLineSegment(Vector3 p1, Vector3 p2, Vector3 point);
/// `lineVector` is expected to have length 1.
Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVector, Vector3 point);
Vector3 ProjectPointOnLineSegment(Vector3 p1, Vector3 p2, Vector3 point);
Vector3 ProjectPointOnPlane(Vector3 planePoint, Vector3 planeNormal, Vector3 point);
Vector3 ProjectVectorOnPlane(Vector3 planeNormal, Vector3 vector);
/// Where two lines meet; false for parallel and for skew lines, with `intersection` zero.
bool LineIntersection(Vector3 p1, Vector3 v1, Vector3 p2, Vector3 v2, Vector3& intersection);
/// The line parameters of the meeting point; false for parallel and skew lines, with both infinite.
bool LineIntersection(Vector3 p1, Vector3 v1, Vector3 p2, Vector3 v2, float& len1, float& len2);
/// The line where two planes meet; `lineVector` is written also when they are (nearly) parallel and the result false.
bool PlaneIntersection(Vector3 planePoint1, Vector3 planeNormal1, Vector3 planePoint2, Vector3 planeNormal2,
                       Vector3& linePoint, Vector3& lineVector);
bool LinePlaneIntersection(Vector3 linePoint, Vector3 lineVector, Vector3 planePoint, Vector3 planeNormal,
                           Vector3& intersection);
/// Degrees between the directions.
float Angle(Vector3 vector1, Vector3 vector2);
/// Degrees from vector1 to vector2, signed about `normal`.
float AngleSigned(Vector3 vector1, Vector3 vector2, Vector3 normal);
/// Radians between the vector and the plane.
float AngleVectorPlane(Vector3 vector, Vector3 planeNormal);
/// The unit normal of the plane through three points.
Vector3 PlaneFrom3Points(Vector3 p1, Vector3 p2, Vector3 p3);
/// `origin` turned about `point` by `angle` degrees around `axis`.
Vector3 Rotate(Vector3 origin, Vector3 point, Vector3 axis, float angle);

// ---- Point generators

/// `deltaAngle` points around the centre, point k at angle k * (360 / deltaAngle, whole degrees); none for 0 or less.
std::vector<Vector3> GetCirclePoints(Vector3 center, float radius, int deltaAngle);
/// `deltaAngle` points, the angle growing by 360 / deltaAngle from 0: (radiusShort cos a, 0, radiusLong sin a).
std::vector<Vector3> GetEllipsePoints(Vector3 center, float radiusShort, float radiusLong, int deltaAngle);
/// A fan: the centre, then a point every 3 degrees over `angleDiffer` degrees from the edge point's direction.
std::vector<Vector3> GetSectorPoints(Vector3 center, Vector3 egdePoint, float angleDiffer);
/// The top, rings of whole polar degrees 1 .. angle with a point every azimuth degree, and the centre last.
std::vector<Vector3> GetSphereVertices(Vector3 center, float radius, int angle);

// ---- Curves

Vector3 GetBezierPoint(Vector3 p1, Vector3 p2, Vector3 p3, float delta);
Vector3 GetBezierPoint(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float delta);
/// 3 points: the quadratic curve; 4: the cubic one; sampled at i / count for i = 0 .. count. Empty otherwise. A count
/// of 0 gives the first point alone.
std::vector<Vector3> GetBezierPoints(std::span<const Vector3> points, int count);
/// The Catmull-Rom segment from p2 (delta 0) to p3 (delta 1).
Vector3 CatmullRom(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float delta);
/// The path with one control point added at each end (a closed path wraps). IndexOutOfRangeError when empty.
std::vector<Vector3> GetPathControlPointGenerator(std::span<const Vector3> path);
/// A point on the padded path at the fraction `delta`. IndexOutOfRangeError for fewer than 4 points.
Vector3 GetPathInterpValue(std::span<const Vector3> points, float delta);
/// An even sampling of the smooth curve through the way points: a point per 4 whole units of each leg.
std::vector<Vector3> GetCurvePathPoints(std::span<const Vector3> wayPoints);

// ---- Interpolation and shaping (delta clamped to [0, 1] unless said otherwise)

Vector2 MoveTowardsAngle(Vector2 from, Vector2 to, float delta);
Vector3 MoveTowardsAngle(Vector3 from, Vector3 to, float delta);
float Hermite(float start, float end, float delta);
Vector2 Hermite(Vector2 start, Vector2 end, float delta);
Vector3 Hermite(Vector3 start, Vector3 end, float delta);
float Sinerp(float start, float end, float delta);
Vector2 Sinerp(Vector2 start, Vector2 end, float delta);
Vector3 Sinerp(Vector3 start, Vector3 end, float delta);
float Coserp(float start, float end, float delta);
Vector2 Coserp(Vector2 start, Vector2 end, float delta);
Vector3 Coserp(Vector3 start, Vector3 end, float delta);
/// Overshoots `end` before it settles; the result is not clamped.
float Berp(float start, float end, float delta);
Vector2 Berp(Vector2 start, Vector2 end, float delta);
Vector3 Berp(Vector3 start, Vector3 end, float delta);
float SmoothStep(float value, float min, float max);
Vector2 SmoothStep(Vector2 value, float min, float max);
Vector3 SmoothStep(Vector3 value, float min, float max);
/// |sin(6.28 (x + 1)^2) (1 - x)|.
float Bounce(float x);
Vector2 Bounce(Vector2 vec);
Vector3 Bounce(Vector3 vec);
/// Degrees along the shorter way; delta not clamped, result not wrapped.
float Clerp(float start, float end, float delta);
Vector3 Clerp(Vector3 start, Vector3 end, float delta);

// ---- Comparison, rounding and remapping

bool Approx(float value, float about);
bool Approx(float value, float about, float range);
bool Approx(Vector3 value, Vector3 about);
bool Approx(Vector3 value, Vector3 about, float range);
double Exp2(double n);
/// 0 below FloatPrecision; halves go to even. ArgumentOutOfRangeError when that needs more than 15 decimals.
double RoundToSignificantDigits(double value, int digits);
float RoundToSignificantDigitsFloat(float value, int digits);
float Linear01(float value, float min, float max);
float Linear01Clamped(float value, float min, float max);
float Linear(float value, float min, float max, float outputMin, float outputMax);
float LinearClamped(float value, float min, float max, float outputMin, float outputMax);
float ClampMin0(float value);
float ClampMax0(float value);
float ClampMin(float value, float min);
float ClampMax(float value, float max);

}  // namespace Zyn::Maths::MathUtil
