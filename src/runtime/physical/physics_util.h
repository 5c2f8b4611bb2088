#pragma once

// 3D ray casts and sphere overlaps that report components instead of colliders (see component_lookup.h). Overlaps list
// each component once, in the engine's order; the nearest and farthest forms measure squared distance from the
// query point to the component's object. The `count` forms sort a copy (equal distances in no fixed order) and give
// null when nothing was found, an empty list for a count of 0 or less. A layer mask converts to its integer. Main
// thread only.

#include <algorithm>
#include <optional>
#include <vector>

#include "core/maths/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "runtime/physical/component_lookup.h"
#include "util/maths/math_util.h"

namespace Zyn::Physical::PhysicsUtil {

/// The T of the first collider the ray meets within `distance`; null when it meets none or that has no T.
template <class T>
T* Raycast(const Vector3& position, const Vector3& direction, float distance, int layerMask) {
  const std::optional<RaycastHit> hit = Physics::Raycast(position, direction.Normalized(), distance, layerMask);
  if (!hit || !hit->collider) return nullptr;
  return Physical::Detail::LookUp<T>(hit->collider->Owner());
}

/// The point where the ray first meets a collider.
inline std::optional<Vector3> Raycast(const Vector3& position, const Vector3& direction, float distance,
                                      int layerMask) {
  const std::optional<RaycastHit> hit = Physics::Raycast(position, direction.Normalized(), distance, layerMask);
  if (!hit) return std::nullopt;
  return hit->point;
}

template <class T>
std::vector<T*> OverlapSphere(const Vector3& position, float radius, int layerMask) {
  std::vector<T*> found;
  for (Collider* collider : Physics::OverlapSphere(position, radius, layerMask)) {
    T* component = Physical::Detail::LookUp<T>(collider->Owner());
    if (component && std::find(found.begin(), found.end(), component) == found.end()) found.push_back(component);
  }
  return found;
}

namespace Detail {
template <class T>
float SqrDistanceTo(const Vector3& position, const T* component) {
  return Maths::MathUtil::SqrDistance(position, component->GetTransform().Position());
}
template <class T>
T* Extreme(const std::vector<T*>& found, const Vector3& position, bool nearest) {
  if (found.empty()) return nullptr;
  T* best = found.front();
  float d = SqrDistanceTo(position, best);
  for (size_t i = 1; i < found.size(); ++i) {
    const float di = SqrDistanceTo(position, found[i]);
    if (nearest ? di < d : di > d) {
      best = found[i];
      d = di;
    }
  }
  return best;
}
template <class T>
std::optional<std::vector<T*>> Sorted(std::vector<T*> found, const Vector3& position, int count, bool nearest) {
  if (found.empty()) return std::nullopt;
  std::sort(found.begin(), found.end(), [&](const T* a, const T* b) {
    return nearest ? SqrDistanceTo(position, a) < SqrDistanceTo(position, b)
                   : SqrDistanceTo(position, a) > SqrDistanceTo(position, b);
  });
  found.resize(static_cast<size_t>(std::clamp(count, 0, static_cast<int>(found.size()))));
  return found;
}
}  // namespace Detail

template <class T>
T* OverlapSphereNearest(const Vector3& position, float radius, int layerMask) {
  return Detail::Extreme(OverlapSphere<T>(position, radius, layerMask), position, true);
}
template <class T>
T* OverlapSphereFarthest(const Vector3& position, float radius, int layerMask) {
  return Detail::Extreme(OverlapSphere<T>(position, radius, layerMask), position, false);
}
/// At most `count`, nearest first; nothing when none was found.
template <class T>
std::optional<std::vector<T*>> OverlapSphereNearest(const Vector3& position, float radius, int layerMask, int count) {
  return Detail::Sorted(OverlapSphere<T>(position, radius, layerMask), position, count, true);
}
template <class T>
std::optional<std::vector<T*>> OverlapSphereFarthest(const Vector3& position, float radius, int layerMask, int count) {
  return Detail::Sorted(OverlapSphere<T>(position, radius, layerMask), position, count, false);
}

}  // namespace Zyn::Physical::PhysicsUtil
