/*
 * Carries the non-inline work of the 3D grid vector: indexing that throws outside 0 to 2, lengths
 * computed in double and narrowed to float last, and per-component conversion from float vectors.
 */
#include "core/maths/vector3_int.h"

#include <cmath>

#include "core/errors.h"
#include "core/maths/fixed_text.h"
#include "core/maths/mathf.h"
#include "core/maths/vector2_int.h"

namespace Core {

int Vector3Int::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: ThrowIndexOutOfRange(index, 3);
  }
}

int& Vector3Int::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: ThrowIndexOutOfRange(index, 3);
  }
}

float Vector3Int::Magnitude() const { return static_cast<float>(std::sqrt(static_cast<double>(SqrMagnitude()))); }

std::string Vector3Int::ToString() const { return FixedText::Tuple({x, y, z}); }

// Defined here because the header only forward-declares Vector2Int, and building one needs the
// full type.
Vector3Int::operator Vector2Int() const { return {x, y}; }

float Vector3Int::Distance(Vector3Int a, Vector3Int b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  const double dz = static_cast<double>(a.z) - b.z;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// Floor differs from a plain cast below zero: -0.5 goes to -1, so cells keep the same width on
// both sides of the origin.
Vector3Int Vector3Int::FloorToInt(Vector3 vector) {
  return {Mathf::FloorToInt(vector.x), Mathf::FloorToInt(vector.y), Mathf::FloorToInt(vector.z)};
}
Vector3Int Vector3Int::CeilToInt(Vector3 vector) {
  return {Mathf::CeilToInt(vector.x), Mathf::CeilToInt(vector.y), Mathf::CeilToInt(vector.z)};
}
Vector3Int Vector3Int::RoundToInt(Vector3 vector) {
  return {Mathf::RoundToInt(vector.x), Mathf::RoundToInt(vector.y), Mathf::RoundToInt(vector.z)};
}

// A throw from any component leaves no partial result: operator/= assigns only after all three
// quotients exist.
Vector3Int operator/(Vector3Int a, int d) {
  return {WrappingInt::Divide(a.x, d), WrappingInt::Divide(a.y, d), WrappingInt::Divide(a.z, d)};
}

}  // namespace Core
