#include "core/maths/vector2.h"

#include "core/errors.h"
#include "core/maths/fixed_text.h"
#include "core/maths/mathf.h"

namespace Core {

float Vector2::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: ThrowIndexOutOfRange(index, 2);
  }
}

float& Vector2::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: ThrowIndexOutOfRange(index, 2);
  }
}

Vector2 Vector2::Normalized() const {
  const float magnitude = Magnitude();
  return magnitude > 1e-5f ? *this / magnitude : zero;
}

std::string Vector2::ToString(int decimals) const { return FixedText::Tuple({x, y}, decimals); }

float Vector2::Angle(Vector2 from, Vector2 to) {
  const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < 1e-15f) return 0.f;
  return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.f, 1.f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The 2D cross product is positive when `to` lies counterclockwise of `from`.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const Vector2 offset = target - current;
  const float sqrDistance = offset.SqrMagnitude();
  // The sign test matters because squaring would make -5 look like a reach of 5; a negative delta
  // instead moves away from the target.
  if (sqrDistance == 0.f || (maxDistanceDelta >= 0.f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + offset / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
  const float sqrMagnitude = vector.SqrMagnitude();
  if (sqrMagnitude <= maxLength * maxLength) return vector;
  return vector / std::sqrt(sqrMagnitude) * maxLength;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: x = 1 gives about 0.3683 against 0.3679.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector2 goal = target;
  // Limiting the offset limits the speed, and the temporary target moves with it; `goal` keeps the
  // real one for the overshoot test.
  const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  const Vector2 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector2 output = target + (change + temp) * decay;
  // Positive when the output lies beyond the goal as seen from the start.
  if (Dot(goal - current, output - goal) > 0.f) {
    // Overshot: settle on the goal at rest.
    output = goal;
    velocity = zero;
  }
  return output;
}

}  // namespace Core
