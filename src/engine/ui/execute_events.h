#pragma once

// Sends an event of one handler kind to scene objects. A component receives it when it implements the handler
// interface, is enabled (if it is a behaviour) and its object is active in the hierarchy. A handler that throws is
// logged and the others still run.

#include <exception>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/system/log.h"
#include "engine/ui/event_data.h"

namespace Engine::ExecuteEvents {

/// The components of `target` that would receive a `Handler` event, in component order.
template <class Handler>
std::vector<Handler*> HandlersOf(const SceneObject& target) {
  std::vector<Handler*> found;
  if (!target.ActiveInHierarchy()) return found;
  for (const auto& component : target.Components()) {
    if (component->IsDestroyed()) continue;
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (!handler) continue;
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        behaviour && !behaviour->IsActiveAndEnabled())
      continue;
    found.push_back(handler);
  }
  return found;
}

template <class Handler>
bool CanHandleEvent(const SceneObject& target) {
  return !HandlersOf<Handler>(target).empty();
}

/// Calls `method` on every receiving component of `target`; returns whether there was one.
template <class Handler, class Data>
bool Execute(SceneObject* target, Data& data, void (Handler::*method)(Data&)) {
  if (!target) return false;
  const std::vector<Handler*> handlers = HandlersOf<Handler>(*target);
  for (Handler* handler : handlers) {
    try {
      (handler->*method)(data);
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
  return !handlers.empty();
}

/// The nearest object at or above `root` that receives `Handler` events, or null.
template <class Handler>
SceneObject* GetEventHandler(SceneObject* root) {
  for (Transform* node = root ? &root->GetTransform() : nullptr; node; node = node->Parent()) {
    if (CanHandleEvent<Handler>(node->Owner())) return &node->Owner();
  }
  return nullptr;
}

/// Sends the event to the nearest receiving object at or above `root`; returns that object, or null.
template <class Handler, class Data>
SceneObject* ExecuteHierarchy(SceneObject* root, Data& data, void (Handler::*method)(Data&)) {
  SceneObject* handler = GetEventHandler<Handler>(root);
  if (handler) Execute(handler, data, method);
  return handler;
}

}  // namespace Engine::ExecuteEvents
