#pragma once

// Component lookups forwarded to the component's scene object, and filling a component's component-valued members
// from its object by reflection. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "extensions/scene_object_extension.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::ComponentExtension {

template <class T>
bool TryGetComponent(const Component& component, T*& found) {
  return SceneObjectExtension::TryGetComponent(component.Owner(), found);
}
template <class T>
bool TryGetComponentInChildren(const Component& component, T*& found) {
  return SceneObjectExtension::TryGetComponentInChildren(component.Owner(), found);
}
template <class T>
bool TryGetComponentInParent(const Component& component, T*& found) {
  return SceneObjectExtension::TryGetComponentInParent(component.Owner(), found);
}

/// For each described field and then each writable property of the component's run-time class (its own members of
/// every access and kind, then those that bases share) that holds a handle to a class derived from Component
/// (Component itself does not count): looks for such a component on the object, else on its descendants, inactive
/// ones included, and stores it when one is found, whatever the member held. Reflects anew on every call.
void CacheAllComponents(Component& component);

}  // namespace Zyn::Extension::ComponentExtension
