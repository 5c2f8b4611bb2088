/*
 * Implements the float vector operations that need a square root, trigonometry or a guard against
 * tiny lengths. Degenerate input is caught before the division it would spoil. SmoothDamp alone
 * carries state between calls, through the velocity reference that the caller has to keep.
 */
#include "core/maths/vector3.h"

#include "core/errors.h"
#include "core/maths/fixed_text.h"
#include "core/maths/mathf.h"

namespace Core {

float Vector3::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: ThrowIndexOutOfRange(index, 3);
  }
}

float& Vector3::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: ThrowIndexOutOfRange(index, 3);
  }
}

Vector3 Vector3::Normalized() const {
  const float magnitude = Magnitude();
  return magnitude > 1e-5f ? *this / magnitude : zero;
}

std::string Vector3::ToString(int decimals) const { return FixedText::Tuple({x, y, z}, decimals); }

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < 1e-15f) return 0.f;
  // Rounding can push the quotient of parallel vectors just past 1, where acos would give NaN;
  // hence the clamp.
  return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.f, 1.f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // With from = right and to = up the cross product is forward, so axis forward gives 90 and axis
  // back gives -90.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Direction and length blend separately: from (2, 0, 0) to (0, 4, 0) at t = 0.5 the direction
// turns 45 degrees and the length is 3, giving about (2.12, 2.12, 0).
Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  const float lengthA = a.Magnitude();
  const float lengthB = b.Magnitude();
  if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);
  const Vector3 from = a / lengthA;
  const Vector3 to = b / lengthB;
  const float cosine = Mathf::Clamp(Dot(from, to), -1.f, 1.f);
  const float angle = std::acos(cosine);
  if (angle < 1e-5f) return LerpUnclamped(a, b, t);
  // The direction turns in the plane of the two; for opposite vectors any plane holding them will do.
  Vector3 across = to - from * cosine;
  if (across.SqrMagnitude() < 1e-12f) {
    // Opposite vectors leave no remainder to turn along. right serves as the helper unless from
    // lies almost along x, where that product would nearly vanish too.
    across = Cross(from, std::fabs(from.x) < 0.9f ? right : up);
  }
  across.Normalize();
  const float turned = angle * t;
  const Vector3 direction = from * std::cos(turned) + across * std::sin(turned);
  return direction * (lengthA + (lengthB - lengthA) * t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 offset = target - current;
  const float sqrDistance = offset.SqrMagnitude();
  // The sign test is needed because squaring hides the sign: a negative step moves away from the
  // target rather than snapping to it.
  if (sqrDistance == 0.f || (maxDistanceDelta >= 0.f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + offset / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
  const float sqrMagnitude = onNormal.SqrMagnitude();
  if (sqrMagnitude < 1e-30f) return zero;
  return onNormal * (Dot(vector, onNormal) / sqrMagnitude);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
  const float sqrMagnitude = planeNormal.SqrMagnitude();
  if (sqrMagnitude < 1e-30f) return vector;
  return vector - planeNormal * (Dot(vector, planeNormal) / sqrMagnitude);
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
  const float sqrMagnitude = vector.SqrMagnitude();
  // A zero vector leaves here, as 0 is within any squared limit, so the division below never sees
  // a zero length.
  if (sqrMagnitude <= maxLength * maxLength) return vector;
  return vector / std::sqrt(sqrMagnitude) * maxLength;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x): smoothTime 0.2 and deltaTime 0.1 give x = 1 and 1 / 2.715, about 0.368.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Kept because target is moved below when the speed limit shortens the offset, while the
  // overshoot test needs the real goal.
  const Vector3 goal = target;
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;
  if (Dot(goal - current, output - goal) > 0.f) {
    // Overshot: settle on the goal at rest.
    output = goal;
    velocity = zero;
  }
  return output;
}

}  // namespace Core
