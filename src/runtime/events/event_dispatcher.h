#pragma once

// All handlers of one enumeration, one group per key. Groups are made on the first lookup of their key and never
// removed.
//
// Registration, removal, dispatch and the queries run on the main thread. DispatchSafe may be called from any thread:
// it reads the handlers under the dispatcher's lock, which every change takes too, and queues their calls for the
// event manager's next drain on the main thread.

#include <array>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/delegate.h"
#include "runtime/events/event_handler.h"
#include "runtime/events/event_handler_group.h"

namespace Zyn::Events {

class EventDispatcher {
 public:
  explicit EventDispatcher(const Core::Type& type);

  /// The enumeration.
  const Core::Type* Type;

  // Registration. Each returns the new handler; nothing checks for duplicates, so a callable registered twice runs
  // twice. A key of the whole enumeration files the handler under the enumeration; no dispatch calls those.
  EventHandler& AddListener(const EventKey& key, Core::Action action, Any group = {}, int priority = 0,
                            bool interrupt = false);
  /// A method of `target`, found through reflection: `target` must be of a described class that has `method`.
  EventHandler& AddListener(const EventKey& key, const Object& target, const MethodInfo& method, Any group = {},
                            int priority = 0, bool interrupt = false);
  /// The same with the target given as its class and a pointer to it as that class, for an object that is still
  /// being constructed.
  EventHandler& AddListener(const EventKey& key, const Object& target, const Core::Type& targetType, void* asType,
                            const MethodInfo& method, Any group = {}, int priority = 0, bool interrupt = false);
  /// A handler made by the caller (the typed callables of EventBus); its key, group, priority and flag are set here.
  EventHandler& AddListener(const EventKey& key, std::shared_ptr<EventHandler> handler, Any group, int priority,
                            bool interrupt);

  // Removal walks the key's group from the end and removes every match.
  void RemoveListener(const EventKey& key, const Core::Action& action);
  /// Handlers whose target is that object and whose method is `method`.
  void RemoveListener(const EventKey& key, const void* target, const MethodInfo& method);
  /// Handlers that `match` accepts.
  void RemoveListener(const EventKey& key, const Delegate<bool(const EventHandler&)>& match);
  /// Every handler whose target is that very object, in every group.
  void RemoveAllListener(const void* target);
  /// Empties every group without telling EventBusCallback::OnRemoved.
  void RemoveAllListener();

  /// Calls the key's handlers in order; stops after one with Interrupt set.
  void Dispatch(const EventKey& key, const EventArgs& args);
  /// Only handlers of that target (or, for a null target, those without one).
  void DispatchTo(const EventKey& key, const void* target, const EventArgs& args);
  /// Only handlers whose target passes the predicate.
  void DispatchTo(const EventKey& key, const Delegate<bool(const void*)>& predicate, const EventArgs& args);
  /// Only handlers of an equal group (or, for an empty group, those without one).
  void DispatchGroup(const EventKey& key, const Any& group, const EventArgs& args);
  /// Queues the calls of the key's handlers, as they are now, onto the main thread; any thread.
  void DispatchSafe(const EventKey& key, const EventArgs& args);

  /// The live list of the key's handlers.
  const EventHandlerGroup::HandlerList& GetListeners(const EventKey& key);
  /// A new list of the key's handlers whose target is that very object.
  std::vector<EventHandler*> GetListeners(const EventKey& key, const void* target);
  bool ContainsListener(const EventKey& key);

  /// The group of the key, made when there is none. Main thread.
  EventHandlerGroup& Group(const EventKey& key);

 private:
  EventHandlerGroup* Find(const EventKey& key) const;

  static constexpr int64_t DirectKeys = 64;
  mutable std::mutex lock_;
  std::unordered_map<EventKey, std::unique_ptr<EventHandlerGroup>, EventKeyHash> groups_;
  std::array<EventHandlerGroup*, DirectKeys> direct_{};  // the groups of values 0 to 63, looked up without hashing
};

}  // namespace Zyn::Events
