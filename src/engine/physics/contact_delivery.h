#pragma once

// Hands a contact report to the components of an object that implement a listener interface, for the physics folder
// only. The components are gathered first, so that a listener may add, remove or destroy components and objects.

#include <exception>
#include <vector>

#include "engine/scene/hook_call.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Calls `call(listener)` for each component of `object` that is a `Listener`, in component order, while the object
/// is alive and active. What a call throws is logged.
template <class Listener, class Call>
void Deliver(const Ref<SceneObject>& target, Call&& call) {
  SceneObject* object = target.Get();
  if (!object || !object->ActiveInHierarchy()) return;
  std::vector<Ref<Component>> listeners;
  for (const auto& component : object->Components()) {
    if (!component->IsDestroyed() && dynamic_cast<Listener*>(component.get())) listeners.emplace_back(component.get());
  }
  for (const Ref<Component>& held : listeners) {
    object = target.Get();
    if (!object || !object->ActiveInHierarchy()) return;
    Component* component = held.Get();
    if (!component || component->IsDestroyed()) continue;
    try {
      call(*dynamic_cast<Listener*>(component));
    } catch (const std::exception& error) {
      ReportHookError(error, component);
    }
  }
}

}  // namespace Engine
