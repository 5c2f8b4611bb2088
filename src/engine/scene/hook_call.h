#pragma once

// Calling a component's hook so that what it throws is logged and the frame goes on.

#include <exception>

#include "engine/scene/component.h"

namespace Engine {

/// Logs an error that a hook or callback raised, naming the object it came from.
void ReportHookError(const std::exception& error, const Component* source);

inline void CallHook(Component& component, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (const std::exception& error) {
    ReportHookError(error, &component);
  }
}

}  // namespace Engine
