/*
 * Builds a ray's text from its two vectors' own formatting.
 */
#include "core/maths/ray.h"

namespace Core {

std::string Ray::ToString(int decimals) const {
  return "Origin: " + origin.ToString(decimals) + ", Dir: " + direction.ToString(decimals);
}

}  // namespace Core
