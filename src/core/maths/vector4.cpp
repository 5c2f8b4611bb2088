/*
 * Supplies four-component indexing, normalising, stepping and projection, with w counted in each
 * length and dot product like the other components.
 */
#include "core/maths/vector4.h"

#include "core/errors.h"
#include "core/maths/fixed_text.h"

namespace Core {

float Vector4::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: ThrowIndexOutOfRange(index, 4);
  }
}

float& Vector4::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: ThrowIndexOutOfRange(index, 4);
  }
}

Vector4 Vector4::Normalized() const {
  const float magnitude = Magnitude();
  // The test also fails for a NaN magnitude, so such a vector becomes zero as well.
  return magnitude > 1e-5f ? *this / magnitude : zero;
}

std::string Vector4::ToString(int decimals) const { return FixedText::Tuple({x, y, z, w}, decimals); }

float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  const Vector4 offset = target - current;
  const float sqrDistance = offset.SqrMagnitude();
  // Equal points return here, which keeps the step below from dividing zero by zero.
  if (sqrDistance == 0.f || (maxDistanceDelta >= 0.f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + offset / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 vector, Vector4 onNormal) {
  const float sqrMagnitude = onNormal.SqrMagnitude();
  if (sqrMagnitude < 1e-30f) return zero;
  // (0, 0, 3, 4) onto (0, 0, 0, 2) has dot 8 and squared length 4, so the result is twice the
  // normal, (0, 0, 0, 4).
  return onNormal * (Dot(vector, onNormal) / sqrMagnitude);
}

}  // namespace Core
