/*
 * Changes the handlers of a key by copy-on-write, so a dispatch can go on iterating while handlers
 * come and go. Writable gives a list that no walk is reading, the change is made there, and Settle
 * rebuilds the slots that WalkAll reads. A list that was being walked moves to retired_ and stays
 * until EndWalk sees its last walker leave.
 */
#include "runtime/events/event_handler_group.h"

#include <algorithm>

#include "runtime/events/event_bus_callback.h"

namespace Zyn::Events {

EventHandlerGroup::EventHandlerGroup(const Core::Type& type, EventKey eventType, std::mutex& lock)
    : Type(&type), EventType(eventType), lock_(lock), current_(std::make_unique<List>()) {}

EventHandlerGroup::List& EventHandlerGroup::Writable() {
  // Walks hold a pointer to the List object itself, so handing its ownership to retired_ leaves
  // that pointer good. The copy starts with no walkers and no slots.
  if (current_->walkers > 0) {
    auto copy = std::make_unique<List>();
    copy->handlers = current_->handlers;
    retired_.push_back(std::move(current_));
    current_ = std::move(copy);
  }
  return *current_;
}

void EventHandlerGroup::Settle() {
  std::vector<Slot>& slots = current_->slots;
  slots.clear();
  for (const std::shared_ptr<EventHandler>& handler : current_->handlers) {
    slots.push_back({handler->DirectCallable(), handler.get(), handler->DirectKind(), handler->Interrupt, false});
  }
}

void EventHandlerGroup::MarkRemoved(const EventHandler& handler) {
  for (const std::unique_ptr<List>& list : retired_) {
    for (Slot& slot : list->slots) {
      if (slot.handler == &handler) slot.removed = true;
    }
  }
}

void EventHandlerGroup::EndWalk(List* list) {
  // Nested dispatches can share a list: with two walkers, the first to end leaves one and nothing
  // is freed. The current list stays even at zero.
  if (--list->walkers > 0 || list == current_.get()) return;
  std::erase_if(retired_, [list](const std::unique_ptr<List>& retired) { return retired.get() == list; });
}

void EventHandlerGroup::Add(std::shared_ptr<EventHandler> handler) {
  const EventHandler& added = *handler;
  {
    std::lock_guard hold(lock_);
    // Walk compares this with the count it saw at its start: after 4 additions the next handler
    // gets 5, so a walk begun at 4 knows it as added meanwhile.
    handler->serial_ = ++additions_;
    Writable().handlers.push_back(std::move(handler));
    if (added.Priority != 0) NeedSort = true;
    if (NeedSort) {
      // With priorities 5, 0, 0 in the list, a new handler of priority 5 ends up second.
      std::stable_sort(current_->handlers.begin(), current_->handlers.end(),
                       [](const auto& a, const auto& b) { return a->Priority > b->Priority; });
    }
    Settle();
  }
  // Called after the lock is released, because std::mutex is not recursive and a hook may change
  // this group again.
  if (EventBusCallback::OnAdded) EventBusCallback::OnAdded(added);
}

void EventHandlerGroup::Remove(const EventHandler& handler) {
  std::shared_ptr<EventHandler> removed;
  {
    std::lock_guard hold(lock_);
    HandlerList& handlers = Writable().handlers;
    const auto found =
        std::find_if(handlers.begin(), handlers.end(), [&](const auto& held) { return held.get() == &handler; });
    if (found == handlers.end()) return;
    // Keeps the handler alive through the marking and the hook, as the erase may drop the list's
    // last reference to it.
    removed = *found;
    removed->removed_ = true;
    handlers.erase(found);
    Settle();
    MarkRemoved(*removed);
  }
  if (EventBusCallback::OnRemoved) EventBusCallback::OnRemoved(*removed);
}

void EventHandlerGroup::Clear() {
  std::lock_guard hold(lock_);
  for (const auto& handler : current_->handlers) handler->removed_ = true;
  Writable().handlers.clear();
  Settle();
  // Every handler that a walk under way still reads is gone now.
  for (const std::unique_ptr<List>& list : retired_) {
    for (Slot& slot : list->slots) slot.removed = true;
  }
}

void EventHandlerGroup::SortEvents() {
  std::lock_guard hold(lock_);
  HandlerList& handlers = Writable().handlers;
  std::stable_sort(handlers.begin(), handlers.end(),
                   [](const auto& a, const auto& b) { return a->Priority > b->Priority; });
  Settle();
}

EventHandlerGroup::HandlerList EventHandlerGroup::SafeSnapshot() const {
  HandlerList queued;
  for (const auto& handler : current_->handlers) {
    queued.push_back(handler);
    if (handler->Interrupt) break;
  }
  return queued;
}

}  // namespace Zyn::Events
