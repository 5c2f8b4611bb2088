/*
 * Leads registrations, removals, queries and dispatches to the handler group of their key. Group
 * finds it through Find, which tries the direct_ table before the map, and makes it when there is
 * none. The AddListener overloads all end in the one that takes a finished handler, which fills in
 * the key, group, priority and flag. Main-thread dispatches walk the group at once with a filter,
 * while DispatchSafe copies the handlers under lock_ and hands their calls to EventManager.
 */
#include "runtime/events/event_dispatcher.h"

#include <utility>

#include "runtime/events/event_manager.h"

namespace Zyn::Events {

EventDispatcher::EventDispatcher(const Core::Type& type) : Type(&type) {}

EventHandlerGroup* EventDispatcher::Find(const EventKey& key) const {
  // The type has to match too, because the same number in another enumeration is a different key.
  if (!key.whole && key.value >= 0 && key.value < DirectKeys && key.type == Type) {
    if (EventHandlerGroup* group = direct_[static_cast<size_t>(key.value)]) return group;
  }
  const auto found = groups_.find(key);
  return found == groups_.end() ? nullptr : found->second.get();
}

EventHandlerGroup& EventDispatcher::Group(const EventKey& key) {
  if (EventHandlerGroup* group = Find(key)) return *group;
  // Find above reads without the lock because groups are added on the main thread alone; the lock
  // keeps the insertion apart from DispatchSafe's lookup on other threads.
  std::lock_guard hold(lock_);
  const Core::Type& type = key.type ? *key.type : *Type;
  // The group gets this dispatcher's mutex, so changes to its list and the snapshot in
  // DispatchSafe exclude each other.
  auto made = std::make_unique<EventHandlerGroup>(type, key, lock_);
  EventHandlerGroup& group = *made;
  groups_.emplace(key, std::move(made));
  // Value 5 also goes into direct_[5], while 64, -1 and whole-enumeration keys live in the map
  // alone. The raw pointer stays valid when the map rehashes, since the map owns the group through
  // a unique_ptr.
  if (!key.whole && key.value >= 0 && key.value < DirectKeys && key.type == Type) {
    direct_[static_cast<size_t>(key.value)] = &group;
  }
  return group;
}

EventHandler& EventDispatcher::AddListener(const EventKey& key, std::shared_ptr<EventHandler> handler, Any group,
                                           int priority, bool interrupt) {
  // Taken before the handler is moved away below. The fields are complete before Add, because from
  // then on DispatchSafe on another thread may pick the handler up.
  EventHandler& made = *handler;
  made.Type = key.type;
  made.EventType = key;
  made.Group = std::move(group);
  made.Priority = priority;
  made.Interrupt = interrupt;
  Group(key).Add(std::move(handler));
  return made;
}

EventHandler& EventDispatcher::AddListener(const EventKey& key, Core::Action action, Any group, int priority,
                                           bool interrupt) {
  auto handler = std::make_shared<EventHandler>();
  handler->Target = action.Receiver();
  handler->Action = std::move(action);
  return AddListener(key, std::move(handler), std::move(group), priority, interrupt);
}

EventHandler& EventDispatcher::AddListener(const EventKey& key, const Object& target, const MethodInfo& method,
                                           Any group, int priority, bool interrupt) {
  const Core::Type& type = target.GetType();
  // A dynamic_cast to void* gives the address of the complete object, which is what the class from
  // GetType describes. Inside a constructor it would give the part built so far, hence the
  // overload that takes class and pointer.
  void* mostDerived = dynamic_cast<void*>(const_cast<Object*>(&target));
  return AddListener(key, target, type, mostDerived, method, std::move(group), priority, interrupt);
}

EventHandler& EventDispatcher::AddListener(const EventKey& key, const Object& target, const Core::Type& targetType,
                                           void* asType, const MethodInfo& method, Any group, int priority,
                                           bool interrupt) {
  // The method is later invoked on this raw pointer, so it has to address the part of the object
  // that belongs to the declaring class; with several bases that part can lie at another address
  // than the object. Null means that the target's class does not have the method.
  void* instance = targetType.Upcast(asType, method.DeclaringType());
  if (!instance) {
    throw ArgumentError("the class " + targetType.FullName() + " has no method " + method.Name(), "method");
  }
  auto handler = std::make_shared<EventHandler>();
  handler->BindMethod(target, instance, method);
  return AddListener(key, std::move(handler), std::move(group), priority, interrupt);
}

void EventDispatcher::RemoveListener(const EventKey& key, const Delegate<bool(const EventHandler&)>& match) {
  EventHandlerGroup& group = Group(key);
  // Works on a copy, so indices stay right while the group shrinks, and the copied shared pointers
  // keep a removed handler alive until the loop is done.
  const EventHandlerGroup::HandlerList handlers = group.Handlers();
  for (size_t i = handlers.size(); i-- > 0;) {
    if (match(*handlers[i])) group.Remove(*handlers[i]);
  }
}

void EventDispatcher::RemoveListener(const EventKey& key, const Core::Action& action) {
  // Handlers without an Action, such as those bound to a method, are passed over even when the
  // given action is empty.
  RemoveListener(key, [&action](const EventHandler& handler) { return handler.Action && handler.Action == action; });
}

void EventDispatcher::RemoveListener(const EventKey& key, const void* target, const MethodInfo& method) {
  RemoveListener(key, [target, &method](const EventHandler& handler) {
    // Methods are compared by address, so the caller must pass the same MethodInfo object that was
    // registered. A null target matches nothing here.
    return handler.Target && handler.Target == target && handler.Method == &method;
  });
}

void EventDispatcher::RemoveAllListener(const void* target) {
  std::vector<EventHandlerGroup*> groups;
  {
    // Held just while the groups are collected: Remove takes the same mutex, which is not
    // recursive, so removing under it would deadlock.
    std::lock_guard hold(lock_);
    for (const auto& [key, group] : groups_) groups.push_back(group.get());
  }
  for (EventHandlerGroup* group : groups) {
    const EventHandlerGroup::HandlerList handlers = group->Handlers();
    for (size_t i = handlers.size(); i-- > 0;) {
      if (handlers[i]->Target == target) group->Remove(*handlers[i]);
    }
  }
}

void EventDispatcher::RemoveAllListener() {
  for (const auto& [key, group] : groups_) group->Clear();
}

void EventDispatcher::Dispatch(const EventKey& key, const EventArgs& args) {
  Group(key).Walk(
      key, args, [](const EventHandler&) { return true; }, false);
}

void EventDispatcher::DispatchTo(const EventKey& key, const void* target, const EventArgs& args) {
  Group(key).Walk(
      key, args, [target](const EventHandler& handler) { return handler.Target == target; }, true);
}

void EventDispatcher::DispatchTo(const EventKey& key, const Delegate<bool(const void*)>& predicate,
                                 const EventArgs& args) {
  Group(key).Walk(
      key, args, [&predicate](const EventHandler& handler) { return predicate(handler.Target); }, true);
}

void EventDispatcher::DispatchGroup(const EventKey& key, const Any& group, const EventArgs& args) {
  Group(key).Walk(
      key, args,
      [&group](const EventHandler& handler) {
        // A handler in group 1 is called for group 1, but neither for group 2 nor for an empty
        // group.
        return handler.Group.HasValue() ? group.HasValue() && handler.Group == group : !group.HasValue();
      },
      true);
}

void EventDispatcher::DispatchSafe(const EventKey& key, const EventArgs& args) {
  EventHandlerGroup::HandlerList queued;
  {
    std::lock_guard hold(lock_);
    // Looks in the map itself instead of calling Group, which would lock the mutex a second time
    // and could insert a group from a foreign thread.
    const auto found = groups_.find(key);
    if (found == groups_.end()) return;
    queued = found->second->SafeSnapshot();
  }
  if (queued.empty()) return;
  // The caller's arguments may be gone by the time of the drain, so the queued calls share one
  // copy of them.
  auto shared = std::make_shared<const EventArgs>(args);
  for (std::shared_ptr<EventHandler>& handler : queued) {
    // The captured shared pointer keeps the handler alive until its call, even if it is removed
    // from the group before then.
    EventManager::ExecuteUpdate(
        Core::Action([handler = std::move(handler), key, shared] { handler->Invoke(key, *shared); }));
  }
}

const EventHandlerGroup::HandlerList& EventDispatcher::GetListeners(const EventKey& key) {
  return Group(key).Handlers();
}

std::vector<EventHandler*> EventDispatcher::GetListeners(const EventKey& key, const void* target) {
  std::vector<EventHandler*> found;
  for (const auto& handler : Group(key).Handlers()) {
    if (handler->Target == target) found.push_back(handler.get());
  }
  return found;
}

bool EventDispatcher::ContainsListener(const EventKey& key) { return Group(key).Count() > 0; }

}  // namespace Zyn::Events
