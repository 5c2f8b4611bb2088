/*
 * Does the out-of-line work of the grid vector: checked indexing, lengths taken through double,
 * and per-component rounding and division handed to Mathf and WrappingInt.
 */
#include "core/maths/vector2_int.h"

#include <cmath>

#include "core/errors.h"
#include "core/maths/fixed_text.h"
#include "core/maths/mathf.h"

namespace Core {

int Vector2Int::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: ThrowIndexOutOfRange(index, 2);
  }
}

int& Vector2Int::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: ThrowIndexOutOfRange(index, 2);
  }
}

float Vector2Int::Magnitude() const { return static_cast<float>(std::sqrt(static_cast<double>(SqrMagnitude()))); }

std::string Vector2Int::ToString() const { return FixedText::Tuple({x, y}); }

float Vector2Int::Distance(Vector2Int a, Vector2Int b) {
  // Widened before subtracting, so that 2000000000 and -2000000000 differ by 4000000000, where an
  // int difference would overflow.
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

Vector2Int Vector2Int::FloorToInt(Vector2 vector) { return {Mathf::FloorToInt(vector.x), Mathf::FloorToInt(vector.y)}; }
Vector2Int Vector2Int::CeilToInt(Vector2 vector) { return {Mathf::CeilToInt(vector.x), Mathf::CeilToInt(vector.y)}; }
Vector2Int Vector2Int::RoundToInt(Vector2 vector) { return {Mathf::RoundToInt(vector.x), Mathf::RoundToInt(vector.y)}; }

// Truncation pulls both signs toward zero: (-7, 7) / 2 is (-3, 3). Unlike the wrapping product,
// INT_MIN / -1 throws OverflowError.
Vector2Int operator/(Vector2Int a, int d) { return {WrappingInt::Divide(a.x, d), WrappingInt::Divide(a.y, d)}; }

}  // namespace Core
