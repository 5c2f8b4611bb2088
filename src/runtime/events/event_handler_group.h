#pragma once

// The handlers of one key, in call order: descending priority, registration order among equals (the sort is
// stable). While every handler has priority 0 the list keeps registration order.
//
// Walks survive changes: a dispatch walks the list as it was when the dispatch began, so a handler removed during it
// is skipped if it has not run yet, handlers added during it wait for the next dispatch, and a re-sort neither skips
// nor repeats anyone. The list is changed on the main thread only, under the dispatcher's lock, so that a safe
// dispatch from another thread reads a consistent list.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "core/delegate.h"
#include "runtime/events/event_bus_callback.h"
#include "runtime/events/event_handler.h"

namespace Zyn::Events {

class EventHandlerGroup {
 public:
  using HandlerList = std::vector<std::shared_ptr<EventHandler>>;

  EventHandlerGroup(const Core::Type& type, EventKey eventType, std::mutex& lock);

  /// The enumeration of the key.
  const Core::Type* Type;
  EventKey EventType;
  /// Set once a handler with a non-zero priority was added; never reset.
  bool NeedSort = false;

  /// The handlers in call order, as they are now.
  const HandlerList& Handlers() const { return current_->handlers; }
  int Count() const { return static_cast<int>(current_->handlers.size()); }

  /// Appends the handler, sorts when priorities are in play, and tells EventBusCallback::OnAdded.
  void Add(std::shared_ptr<EventHandler> handler);
  /// Removes the first occurrence of that handler object and tells EventBusCallback::OnRemoved.
  void Remove(const EventHandler& handler);
  /// Removes every handler without telling anyone.
  void Clear();
  /// Sorts by descending priority, keeping the order of equals.
  void SortEvents();

  /// Calls, in order, each handler that `match` accepts, stopping after one with Interrupt set. With
  /// `reachAdded`, handlers added during the walk are called too, after the others.
  template <class Match>
  void Walk(const EventKey& value, const EventArgs& args, Match&& match, bool reachAdded);

  /// Calls every handler in order as Walk does, for a dispatch of the key's own enumeration E: the callables of
  /// EventBus<E> are called directly, with the failure of each caught and reported here.
  template <class E>
  void WalkAll(const EventKey& value, const EventArgs& args);

  /// The handlers that a safe dispatch queues now: up to and including the first with Interrupt set. The caller holds
  /// the dispatcher's lock.
  HandlerList SafeSnapshot() const;

 private:
  // What a whole dispatch reads of a handler, kept beside the list so that its walk touches one array: how to call
  // it, whether it was removed while the walk ran (marked in every list that a walk still reads), and its flag.
  struct Slot {
    const void* callable;
    EventHandler* handler;
    EventHandler::Callable kind;
    bool interrupt;
    bool removed;
  };
  struct List {
    HandlerList handlers;
    std::vector<Slot> slots;  // the same handlers, in the same order
    int walkers = 0;
  };
  // The list to change: the current one, or a copy of it when a walk is reading it.
  List& Writable();
  void EndWalk(List* list);
  // Makes the current list's slots again, after any change to its handlers.
  void Settle();
  // Marks the handler's slots in the lists that walks under way read.
  void MarkRemoved(const EventHandler& handler);

  std::mutex& lock_;
  std::unique_ptr<List> current_;
  std::vector<std::unique_ptr<List>> retired_;  // lists that walks under way still read
  uint64_t additions_ = 0;
};

template <class Match>
void EventHandlerGroup::Walk(const EventKey& value, const EventArgs& args, Match&& match, bool reachAdded) {
  List* list = current_.get();
  ++list->walkers;
  struct Guard {
    EventHandlerGroup& group;
    List* list;
    ~Guard() { group.EndWalk(list); }
  } guard{*this, list};
  const uint64_t seen = additions_;
  // The hook that hears each call is looked at once a dispatch, and most have none.
  const bool report = static_cast<bool>(EventBusCallback::OnDispatched);
  for (const std::shared_ptr<EventHandler>& held : list->handlers) {
    EventHandler& handler = *held;
    if (handler.removed_ || !match(handler)) continue;
    handler.Call(value, args);
    if (report) handler.ReportDispatched(value, args);
    if (handler.Interrupt) return;
  }
  if (!reachAdded) return;
  // Handlers added meanwhile, in their places in the list as it is now; and so on while more come.
  for (uint64_t from = seen; from != additions_;) {
    const uint64_t to = additions_;
    const HandlerList now = current_->handlers;
    for (const std::shared_ptr<EventHandler>& held : now) {
      EventHandler& handler = *held;
      if (handler.serial_ <= from || handler.serial_ > to || handler.removed_ || !match(handler)) continue;
      handler.Call(value, args);
      if (report) handler.ReportDispatched(value, args);
      if (handler.Interrupt) return;
    }
    from = to;
  }
}

template <class E>
void EventHandlerGroup::WalkAll(const EventKey& value, const EventArgs& args) {
  List* list = current_.get();
  ++list->walkers;
  struct Guard {
    EventHandlerGroup& group;
    List* list;
    ~Guard() { group.EndWalk(list); }
  } guard{*this, list};
  const bool report = static_cast<bool>(EventBusCallback::OnDispatched);
  const E event = static_cast<E>(value.value);
  // A change during the walk goes to a copy of the list (see Writable), so this one stays put.
  using Kind = EventHandler::Callable;
  for (const Slot& slot : list->slots) {
    if (slot.removed) continue;
    try {
      // Tests in the order of how common the kinds are, rather than a jump table: each branch is well predicted.
      if (slot.kind == Kind::ValueArgs) {
        (*static_cast<const Delegate<void(E, const EventArgs&)>*>(slot.callable))(event, args);
      } else if (slot.kind == Kind::Plain) {
        (*static_cast<const Core::Action*>(slot.callable))();
      } else if (slot.kind == Kind::Value) {
        (*static_cast<const ActionOf<E>*>(slot.callable))(event);
      } else if (slot.kind == Kind::Args) {
        (*static_cast<const Delegate<void(const EventArgs&)>*>(slot.callable))(args);
      } else {
        slot.handler->Call(value, args);
      }
    } catch (...) {
      slot.handler->ReportError(value, args, std::current_exception());
    }
    if (report) slot.handler->ReportDispatched(value, args);
    if (slot.interrupt) return;
  }
}

}  // namespace Zyn::Events
