#pragma once

// The component that a physics query reports for a collider: the T on the collider's object, else on the nearest
// ancestor that has one; null when none does.

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "extensions/zyn.h"

namespace Zyn::Physical::Detail {

template <class T>
T* LookUp(const SceneObject& object) {
  for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
    if (T* found = at->Owner().GetComponent<T>()) return found;
  }
  return nullptr;
}

inline Component* LookUp(const SceneObject& object, const Core::Type& type) {
  for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
    if (Component* found = at->Owner().GetComponent(type)) return found;
  }
  return nullptr;
}

}  // namespace Zyn::Physical::Detail
