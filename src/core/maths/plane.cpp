/*
 * Builds planes from a unit normal and a distance, with Dot(normal, p) + distance equal to 0 on
 * the plane, and intersects rays with them.
 */
#include "core/maths/plane.h"

#include "core/maths/fixed_text.h"
#include "core/maths/mathf.h"

namespace Core {

Plane Plane::FromNormalAndPoint(Vector3 normal, Vector3 point) {
  const Vector3 unit = normal.Normalized();
  return {unit, -Vector3::Dot(unit, point)};
}

Plane Plane::FromPoints(Vector3 a, Vector3 b, Vector3 c) {
  // The order of the points picks the facing: swapping `b` and `c` flips the normal.
  const Vector3 unit = Vector3::Cross(b - a, c - a).Normalized();
  return {unit, -Vector3::Dot(unit, a)};
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float along = Vector3::Dot(ray.direction, normal);
  const float away = -Vector3::Dot(ray.origin, normal) - distance;
  if (Mathf::Approximately(along, 0.f)) {
    enter = 0.f;
    return false;
  }
  // A plane behind the origin still sets a negative `enter`, though the result is false.
  enter = away / along;
  return enter > 0.f;
}

std::string Plane::ToString(int decimals) const {
  std::string text = "(normal:" + normal.ToString(decimals) + ", distance:";
  FixedText::AppendFixed(text, distance, decimals);
  return text += ')';
}

}  // namespace Core
