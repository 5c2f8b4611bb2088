#pragma once

// The component base whose marked methods listen to the event bus. By default they listen exactly while the component
// is active: each activation registers them anew (after the handlers already there, ordered by priority) and each
// deactivation removes them. Destruction removes them in any case.
//
// A derived class that overrides a hook calls this class's hook from its own.

#include <memory>

#include "engine/scene/behaviour.h"
#include "runtime/events/event_listener.h"

namespace Zyn::Events {

class MonoListener : public Behaviour {
 public:
  /// Made in OnCreate, with this component as listener.
  EventListener* GetEventListener() const { return listener_.get(); }
  /// Stored; the registration does not read it.
  Any ListenGroup;

  /// True: the marked methods listen only while the component is active.
  virtual bool ListenOnlyActive() const { return true; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  REFLECT(MonoListener);

 private:
  std::unique_ptr<EventListener> listener_;
};

}  // namespace Zyn::Events
