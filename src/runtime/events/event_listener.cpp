/*
 * Turns the marks on an object's reflected methods into handlers in the dispatchers. Register goes
 * through the cached marked methods of the class, and each mark is expanded into one AddListener
 * call per event value. AddListener notes which dispatchers were used, and DeRegister goes back to
 * just those.
 */
#include "runtime/events/event_listener.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "runtime/events/event_manager.h"

namespace Zyn::Events {

// Casting to void pointer with dynamic_cast gives the address of the most derived object, which
// matches the run-time class from GetType even when Object is not at its start.
EventListener::EventListener(const Object& listener)
    : listener_(&listener), type_(&listener.GetType()), asType_(dynamic_cast<void*>(const_cast<Object*>(&listener))) {}

EventListener::EventListener(const Object& listener, const Core::Type& type, void* asType)
    : listener_(&listener), type_(&type), asType_(asType) {}

const std::vector<EventListener::MarkedMethod>& EventListener::MarkedMethods(const Core::Type& type) {
  static std::mutex lock;
  static std::unordered_map<const Core::Type*, std::unique_ptr<std::vector<MarkedMethod>>> cache;
  // Held while an entry is looked up and filled. Entries are not erased, so the returned reference
  // stays good after the lock is released.
  std::lock_guard hold(lock);
  std::unique_ptr<std::vector<MarkedMethod>>& entry = cache[&type];
  if (!entry) {
    entry = std::make_unique<std::vector<MarkedMethod>>();
    for (const MethodInfo* method :
         type.Methods(MemberFlags::Instance | MemberFlags::Public | MemberFlags::NonPublic)) {
      if (method->Marks().empty()) continue;
      MarkedMethod marked{method, {}};
      for (const Any& mark : method->Marks()) marked.marks.push_back(&mark);
      entry->push_back(std::move(marked));
    }
  }
  return *entry;
}

void EventListener::Register() {
  for (const MarkedMethod& marked : MarkedMethods(*type_)) {
    for (const Any* mark : marked.marks) AddListenerWithAttribute(*mark, *marked.method);
  }
}

void EventListener::DeRegister() {
  // Removal goes by target, so one call per dispatcher covers all of its handlers for this object.
  // With the list cleared, a second call does nothing until something is registered again.
  for (EventDispatcher* dispatcher : dispatchers_) dispatcher->RemoveAllListener(listener_);
  dispatchers_.clear();
}

void EventListener::UpdateRegister() {
  DeRegister();
  Register();
}

void EventListener::AddListenerWithAttribute(const Any& mark, const MethodInfo& method) {
  if (const auto* listen = mark.TryGet<ListenAttribute>()) {
    for (const Any& value : listen->Types) AddListener(value, method, {}, listen->Priority, listen->Interrupt);
  }
  if (const auto* listenType = mark.TryGet<ListenTypeAttribute>()) {
    const Core::Type& enumeration = Require(listenType->Type);
    for (const EnumMember& member : enumeration.EnumMembers()) {
      // The default value supplies storage of the enumeration's type for EnumFromInteger to write
      // into, and EventKey::From can then file it under that enumeration. An enumeration with
      // three members gives three handlers.
      Any value = Any::Default(enumeration);
      enumeration.EnumFromInteger(value.Data(), member.value);
      AddListener(value, method, {}, listenType->Priority, listenType->Interrupt);
    }
  }
  if (const auto* listenGroup = mark.TryGet<ListenGroupAttribute>()) {
    AddListener(listenGroup->Type, method, listenGroup->Group, listenGroup->Priority, listenGroup->Interrupt);
  }
}

void EventListener::AddListener(const Any& key, const MethodInfo& method, Any group, int priority, bool interrupt) {
  const EventKey internal = EventKey::From(key);
  EventDispatcher& dispatcher = EventManager::GetDispatcher(*internal.type);
  dispatcher.AddListener(internal, *listener_, *type_, asType_, method, std::move(group), priority, interrupt);
  // Three values of one enumeration share a dispatcher and leave one entry here.
  if (std::find(dispatchers_.begin(), dispatchers_.end(), &dispatcher) == dispatchers_.end()) {
    dispatchers_.push_back(&dispatcher);
  }
}

}  // namespace Zyn::Events
