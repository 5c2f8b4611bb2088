/*
 * Lets gtest print vectors and rotations readably and gives tests tolerant comparisons whose
 * failure text shows both values.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/maths/mathf.h"
#include "core/maths/quaternion.h"
#include "core/maths/vector3.h"

namespace Core {

// gtest prints values through these.
inline void PrintTo(Vector3 v, std::ostream* out) { *out << v.ToString(5); }
// gtest finds these by argument type, so they must stay in the namespace of the types they print.
inline void PrintTo(Quaternion q, std::ostream* out) { *out << q.ToString(); }

inline testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  // A NaN distance fails this comparison, so a NaN result is reported as a failure.
  if (Vector3::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.ToString(6) << " is not within " << tolerance << " of "
                                     << expected.ToString(6);
}

/// The same rotation, whatever the sign of the quaternion.
inline testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float degrees = 1e-2f) {
  // Compares the angle between the two, in degrees, because q and -q differ in each component yet
  // turn a vector alike.
  if (Quaternion::Angle(actual, expected) <= degrees) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.ToString() << " is " << Quaternion::Angle(actual, expected)
                                     << " degrees from " << expected.ToString();
}

}  // namespace Core
