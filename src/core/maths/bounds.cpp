/*
 * Answers point, box and ray queries on a float box. Each query derives the two corners from
 * center and extents, then works axis by axis; SqrDistance builds on ClosestPoint, and the short
 * IntersectRay on the full one.
 */
#include "core/maths/bounds.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/maths/ray.h"

namespace Core {

bool Bounds::Contains(Vector3 point) const {
  const Vector3 min = Min();
  const Vector3 max = Max();
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
         point.z <= max.z;
}

bool Bounds::Intersects(Bounds other) const {
  const Vector3 min = Min(), max = Max();
  const Vector3 otherMin = other.Min(), otherMax = other.Max();
  return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
         min.z <= otherMax.z && max.z >= otherMin.z;
}

// Clamps each axis on its own: in a box from 0 to 1, (3, 0.5, 0.5) gives (1, 0.5, 0.5), so
// SqrDistance is 4.
Vector3 Bounds::ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, Min()), Max()); }

float Bounds::SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slabs: the ray is inside the box between the latest entry and the earliest exit over the three axes.
  distance = 0.f;
  const Vector3 min = Min(), max = Max();
  // Starting at 0 rejects a box behind the origin, whose exit is negative.
  float enter = 0.f;
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis];
    const float direction = ray.direction[axis];
    // A ray parallel to the slab never crosses its faces, and dividing would give NaN for an
    // origin lying on one.
    if (direction == 0.f) {
      if (origin < min[axis] || origin > max[axis]) return false;
      continue;
    }
    float near = (min[axis] - origin) / direction;
    float far = (max[axis] - origin) / direction;
    // A negative direction meets the max face first: slab 1 to 2, origin 3, direction -1 gives 2
    // and 1, swapped to 1 and 2.
    if (near > far) std::swap(near, far);
    if (near > enter) enter = near;
    if (far < exit) exit = far;
    if (enter > exit) return false;
  }
  distance = enter;
  return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
  float distance;
  return IntersectRay(ray, distance);
}

std::string Bounds::ToString(int decimals) const {
  return "Center: " + center.ToString(decimals) + ", Extents: " + extents.ToString(decimals);
}

}  // namespace Core
