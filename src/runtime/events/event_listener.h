#pragma once

// Registers every marked method of one object with the event bus, with the object as target, and removes them again.
//
// The marked methods of a class are found once and cached: its own methods and the public and protected ones of its
// bases (the reflection registry's listing), in that order, each with its marks in order. A method whose mark names
// a value registers for it; one whose mark names an enumeration registers once per value, in the enumeration's
// order; a group mark registers one value with its group.

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/events/event_dispatcher.h"
#include "runtime/events/listen_attribute.h"

namespace Zyn::Events {

class EventListener {
 public:
  /// Listens for `listener`, whose class is its run-time class.
  explicit EventListener(const Object& listener);
  /// Listens for `listener` as the class `type`, `asType` pointing at it as that class: for an object that is still
  /// being constructed, whose run-time class is not complete yet.
  EventListener(const Object& listener, const Core::Type& type, void* asType);

  const Object& Listener() const { return *listener_; }
  /// The dispatchers this listener has added handlers to, each once.
  const std::vector<EventDispatcher*>& RegisteredDispatchers() const { return dispatchers_; }

  /// Registers every marked method. Registering twice without DeRegister registers everything twice.
  void Register();
  /// Removes, from every dispatcher used, every handler whose target is the listener, whoever registered it.
  void DeRegister();
  void UpdateRegister();

  /// A method with its marks, as the cache holds them.
  struct MarkedMethod {
    const MethodInfo* method;
    std::vector<const Any*> marks;
  };
  /// The marked methods of a class, found on first use.
  static const std::vector<MarkedMethod>& MarkedMethods(const Core::Type& type);

 private:
  void AddListenerWithAttribute(const Any& mark, const MethodInfo& method);
  void AddListener(const Any& key, const MethodInfo& method, Any group, int priority, bool interrupt);

  const Object* listener_;
  const Core::Type* type_;
  void* asType_;
  std::vector<EventDispatcher*> dispatchers_;
};

}  // namespace Zyn::Events
