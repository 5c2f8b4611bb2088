#pragma once

// Switching a component on or off in a chain of calls. Main thread only.

#include <concepts>

#include "engine/scene/component.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::BehaviourExtension {

/// Enables the component (its enable hook runs inside the call when its object is active); returns it.
template <std::derived_from<Component> T>
T& Enable(T& behaviour) {
  behaviour.SetEnabled(true);
  return behaviour;
}

/// Disables the component; returns it.
template <std::derived_from<Component> T>
T& Disable(T& behaviour) {
  behaviour.SetEnabled(false);
  return behaviour;
}

}  // namespace Zyn::Extension::BehaviourExtension
