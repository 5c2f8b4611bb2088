#pragma once

// An authored call: a method named in content, called later on a scene object or a component, with at most one
// argument. Buttons, toggles and other widgets hold lists of them and call them when they fire. Cloning remaps a
// binding's target when it lies inside the copied subtree.

#include <string>
#include <vector>

#include "core/any.h"
#include "core/object.h"
#include "engine/fwd.h"

namespace Engine {

struct EventBinding {
  /// A scene object (the method is called on each of its components that has it, as `SendMessage` does) or a
  /// component (only its method is called).
  Ref<Object> target;
  /// The name of a described method of the target.
  std::string method;
  /// The argument, of exactly the method's parameter type; empty for a method without parameters.
  Any argument;

  /// Calls the method. Does nothing when the target is gone. For a component, a missing method raises
  /// MissingMemberError and what the method raises reaches the caller; for a scene object, a component's error is
  /// logged and the others still run.
  void Invoke() const;

  friend bool operator==(const EventBinding&, const EventBinding&) = default;
  REFLECT(EventBinding);
};

/// Calls each binding in order; one that raises is logged and the next still runs.
void Invoke(const std::vector<EventBinding>& bindings);

}  // namespace Engine
