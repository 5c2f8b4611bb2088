#pragma once

// 2D circle overlaps that report components instead of colliders (see component_lookup.h). Unlike the 3D queries a
// component reached through two colliders is listed twice. The single nearest and farthest forms measure in x and y;
// the `count` forms take a 3D point, query the circle at its x and y, and order by 3D squared distance (equal
// distances in no fixed order), giving null when nothing was found. Main thread only.

#include <optional>
#include <vector>

#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "runtime/physical/physics_util.h"

namespace Zyn::Physical::Physics2DUtil {

template <class T>
std::vector<T*> OverlapCircleAll(const Vector2& position, float radius, int layerMask) {
  std::vector<T*> found;
  for (Collider2D* collider : Physics2D::OverlapCircleAll(position, radius, layerMask)) {
    if (T* component = Physical::Detail::LookUp<T>(collider->Owner())) found.push_back(component);
  }
  return found;
}

namespace Detail {
template <class T>
T* Extreme(const std::vector<T*>& found, const Vector2& position, bool nearest) {
  if (found.empty()) return nullptr;
  const auto distance = [&](const T* component) {
    const Vector3 at = component->GetTransform().Position();
    return Maths::MathUtil::SqrDistance(position, Vector2{at.x, at.y});
  };
  T* best = found.front();
  float d = distance(best);
  for (size_t i = 1; i < found.size(); ++i) {
    const float di = distance(found[i]);
    if (nearest ? di < d : di > d) {
      best = found[i];
      d = di;
    }
  }
  return best;
}
}  // namespace Detail

template <class T>
T* OverlapCircleAllNearest(const Vector2& position, float radius, int layerMask) {
  return Detail::Extreme(OverlapCircleAll<T>(position, radius, layerMask), position, true);
}
template <class T>
T* OverlapCircleAllFarthest(const Vector2& position, float radius, int layerMask) {
  return Detail::Extreme(OverlapCircleAll<T>(position, radius, layerMask), position, false);
}
template <class T>
std::optional<std::vector<T*>> OverlapCircleAllNearest(const Vector3& position, float radius, int layerMask,
                                                       int count) {
  return PhysicsUtil::Detail::Sorted(OverlapCircleAll<T>(Vector2{position.x, position.y}, radius, layerMask), position,
                                     count, true);
}
template <class T>
std::optional<std::vector<T*>> OverlapCircleAllFarthest(const Vector3& position, float radius, int layerMask,
                                                        int count) {
  return PhysicsUtil::Detail::Sorted(OverlapCircleAll<T>(Vector2{position.x, position.y}, radius, layerMask), position,
                                     count, false);
}

}  // namespace Zyn::Physical::Physics2DUtil
