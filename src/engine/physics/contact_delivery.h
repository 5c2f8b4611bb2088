#pragma once

// Hands a contact report to the components of an object that implement a listener interface, for the physics folder
// only. The components are gathered first, so that a listener may add, remove or destroy components and objects.

#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "engine/scene/hook_call.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace Detail {
/// The list of listeners of a report at this depth of nested reports, kept from one report to the next so that a
/// report allocates nothing once the lists have grown. Main thread only.
inline std::vector<Ref<Component>>& DeliveryList(size_t depth) {
  static std::vector<std::unique_ptr<std::vector<Ref<Component>>>> lists;
  while (lists.size() <= depth) lists.push_back(std::make_unique<std::vector<Ref<Component>>>());
  return *lists[depth];
}
inline size_t deliveryDepth = 0;
}  // namespace Detail

/// Calls `call(listener)` for each component of `object` that is a `Listener`, in component order, while the object
/// is alive and active. What a call throws is logged.
template <class Listener, class Call>
void Deliver(const Ref<SceneObject>& target, Call&& call) {
  SceneObject* object = target.Get();
  if (!object || !object->ActiveInHierarchy()) return;
  // Reports nest when what a listener does makes another one; each depth has its own list.
  std::vector<Ref<Component>>& listeners = Detail::DeliveryList(Detail::deliveryDepth);
  struct Nest {
    Nest() { ++Detail::deliveryDepth; }
    ~Nest() { --Detail::deliveryDepth; }
  } nest;
  listeners.clear();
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
