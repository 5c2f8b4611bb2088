/*
 * Divides two ints, first ruling out the two cases for which C++ leaves integer division
 * undefined.
 */
#include "core/maths/wrapping_int.h"

#include <limits>

#include "core/errors.h"

namespace Core::WrappingInt {

int Divide(int a, int b) {
  if (b == 0) throw DivideByZeroError("Attempted to divide by zero.");
  if (b == -1 && a == std::numeric_limits<int>::min()) throw OverflowError("The quotient does not fit in an int.");
  return a / b;
}

}  // namespace Core::WrappingInt
