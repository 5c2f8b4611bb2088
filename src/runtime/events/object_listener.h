#pragma once

// A plain object whose marked methods (or those of the object it listens for) listen to the event bus from its
// construction until its destruction. The handlers hold the listener by identity only, so destroying it is enough to
// end them.
//
// A class that listens for itself passes `this` to the constructor, since its own class is not known while the base
// is being constructed:
//
//   class Quest : public ObjectListener {
//    public:
//     Quest() : ObjectListener(this) {}
//     ...
//   };

#include "runtime/events/event_listener.h"
#include "runtime/events/event_manager.h"

namespace Zyn::Events {

class ObjectListener : public Object {
 public:
  /// Listens for another object, of a described class.
  explicit ObjectListener(const Object& listener) : listener_(listener) { listener_.Register(); }
  /// Listens for itself as the class Self.
  template <class Self>
    requires std::is_base_of_v<ObjectListener, Self>
  explicit ObjectListener(Self* self) : listener_(*this, Type::Of<Self>(), static_cast<void*>(self)) {
    listener_.Register();
  }
  ~ObjectListener() override { listener_.DeRegister(); }
  ObjectListener(const ObjectListener&) = delete;
  ObjectListener& operator=(const ObjectListener&) = delete;

  EventListener& GetEventListener() { return listener_; }
  /// Stored; the registration does not read it.
  Any ListenGroup;

  /// A safe dispatch of the value; the object's own state plays no part.
  template <class E>
  void DispatchSafe(E value, const EventArgs& args = {}) {
    EventManager::DispatchSafe(value, args);
  }

 private:
  EventListener listener_;
};

}  // namespace Zyn::Events
