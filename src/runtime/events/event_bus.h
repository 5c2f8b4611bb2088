#pragma once

// The event bus: events are values of an enumeration E, handlers are registered for one value (or for the whole
// enumeration) with an optional group, a priority and an Interrupt flag, and a dispatch calls the value's handlers
// synchronously, highest priority first, registration order among equals.
//
//   EventBus<GameEvent>::Listen(GameEvent::Win, ActionOf<GameEvent>(this, &Hud::OnWin));
//   EventBus<GameEvent>::Dispatch(GameEvent::Win, {Any(3)});
//
// A handler is a plain callable, a callable taking the value, one taking the value and the arguments, one taking the
// arguments, or a target object with a reflected method (see EventHandler::Invoke for how its parameters are bound).
// Whole-enumeration handlers are stored, listed and removed, but no dispatch calls them. Everything runs on the main
// thread except DispatchSafe, which any thread may call.

#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "runtime/events/event_manager.h"

namespace Zyn::Events {

template <class E>
  requires std::is_enum_v<E>
class EventBus {
 public:
  using ValueAction = ActionOf<E>;
  using ValueArgsAction = Delegate<void(E, const EventArgs&)>;
  using ArgsAction = Delegate<void(const EventArgs&)>;

  static EventHandler& Listen(E value, Core::Action handler, Any group = {}, int priority = 0, bool interrupt = false) {
    return Dispatcher().AddListener(EventKey::Of(value), std::move(handler), std::move(group), priority, interrupt);
  }
  static EventHandler& Listen(E value, ValueAction handler, Any group = {}, int priority = 0, bool interrupt = false) {
    return Typed(EventKey::Of(value), std::move(handler), {}, {}, std::move(group), priority, interrupt);
  }
  static EventHandler& Listen(E value, ValueArgsAction handler, Any group = {}, int priority = 0,
                              bool interrupt = false) {
    return Typed(EventKey::Of(value), {}, std::move(handler), {}, std::move(group), priority, interrupt);
  }
  static EventHandler& Listen(E value, ArgsAction handler, Any group = {}, int priority = 0, bool interrupt = false) {
    return Typed(EventKey::Of(value), {}, {}, std::move(handler), std::move(group), priority, interrupt);
  }
  static EventHandler& Listen(E value, const Object& target, const MethodInfo& method, Any group = {}, int priority = 0,
                              bool interrupt = false) {
    return Dispatcher().AddListener(EventKey::Of(value), target, method, std::move(group), priority, interrupt);
  }
  // The same for the whole enumeration.
  static EventHandler& Listen(Core::Action handler, Any group = {}, int priority = 0, bool interrupt = false) {
    return Dispatcher().AddListener(Whole(), std::move(handler), std::move(group), priority, interrupt);
  }
  static EventHandler& Listen(ValueAction handler, Any group = {}, int priority = 0, bool interrupt = false) {
    return Typed(Whole(), std::move(handler), {}, {}, std::move(group), priority, interrupt);
  }
  static EventHandler& Listen(ValueArgsAction handler, Any group = {}, int priority = 0, bool interrupt = false) {
    return Typed(Whole(), {}, std::move(handler), {}, std::move(group), priority, interrupt);
  }
  static EventHandler& Listen(ArgsAction handler, Any group = {}, int priority = 0, bool interrupt = false) {
    return Typed(Whole(), {}, {}, std::move(handler), std::move(group), priority, interrupt);
  }
  static EventHandler& Listen(const Object& target, const MethodInfo& method, Any group = {}, int priority = 0,
                              bool interrupt = false) {
    return Dispatcher().AddListener(Whole(), target, method, std::move(group), priority, interrupt);
  }

  /// Removes every handler of the value registered with an equal callable (or that target and method).
  static void Remove(E value, const Core::Action& handler) {
    Dispatcher().RemoveListener(EventKey::Of(value), handler);
  }
  static void Remove(E value, const ValueAction& handler) { RemoveTyped(EventKey::Of(value), handler); }
  static void Remove(E value, const ValueArgsAction& handler) { RemoveTyped(EventKey::Of(value), handler); }
  static void Remove(E value, const ArgsAction& handler) { RemoveTyped(EventKey::Of(value), handler); }
  static void Remove(E value, const Object& target, const MethodInfo& method) {
    Dispatcher().RemoveListener(EventKey::Of(value), &target, method);
  }
  static void Remove(const Core::Action& handler) { Dispatcher().RemoveListener(Whole(), handler); }
  static void Remove(const ValueAction& handler) { RemoveTyped(Whole(), handler); }
  static void Remove(const ValueArgsAction& handler) { RemoveTyped(Whole(), handler); }
  static void Remove(const ArgsAction& handler) { RemoveTyped(Whole(), handler); }
  static void Remove(const Object& target, const MethodInfo& method) {
    Dispatcher().RemoveListener(Whole(), &target, method);
  }

  static void Dispatch(E value, const EventArgs& args = {}) {
    const EventKey key = EventKey::Of(value);
    Dispatcher().Group(key).template WalkAll<E>(key, args);
  }
  static void DispatchTo(E value, const void* target, const EventArgs& args = {}) {
    Dispatcher().DispatchTo(EventKey::Of(value), target, args);
  }
  static void DispatchTo(E value, const Delegate<bool(const void*)>& predicate, const EventArgs& args = {}) {
    Dispatcher().DispatchTo(EventKey::Of(value), predicate, args);
  }
  static void DispatchGroup(E value, const Any& group, const EventArgs& args = {}) {
    Dispatcher().DispatchGroup(EventKey::Of(value), group, args);
  }
  /// Any thread: the handlers registered now run at the event manager's next drain on the main thread.
  static void DispatchSafe(E value, const EventArgs& args = {}) {
    Dispatcher().DispatchSafe(EventKey::Of(value), args);
  }

  static const EventHandlerGroup::HandlerList& Get() { return Dispatcher().GetListeners(Whole()); }
  static const EventHandlerGroup::HandlerList& Get(E value) { return Dispatcher().GetListeners(EventKey::Of(value)); }
  static std::vector<EventHandler*> Get(const void* target) { return Dispatcher().GetListeners(Whole(), target); }
  static std::vector<EventHandler*> Get(E value, const void* target) {
    return Dispatcher().GetListeners(EventKey::Of(value), target);
  }
  static bool Contains() { return Dispatcher().ContainsListener(Whole()); }
  static bool Contains(E value) { return Dispatcher().ContainsListener(EventKey::Of(value)); }

  static EventDispatcher& Dispatcher() { return EventManager::GetDispatcher<E>(); }

 private:
  static EventKey Whole() { return EventKey::Whole(Type::Of<E>()); }

  static EventHandler& Typed(const EventKey& key, ValueAction valueAction, ValueArgsAction valueArgsAction,
                             ArgsAction argsAction, Any group, int priority, bool interrupt) {
    auto handler = std::make_shared<EventHandlerOf<E>>();
    handler->Target = valueAction       ? valueAction.Receiver()
                      : valueArgsAction ? valueArgsAction.Receiver()
                                        : argsAction.Receiver();
    handler->ActionT = std::move(valueAction);
    handler->ActionTArgs = std::move(valueArgsAction);
    handler->ActionArgs = std::move(argsAction);
    handler->Settle();
    return Dispatcher().AddListener(key, std::move(handler), std::move(group), priority, interrupt);
  }

  template <class D>
  static void RemoveTyped(const EventKey& key, const D& callable) {
    Dispatcher().RemoveListener(key, [&callable](const EventHandler& handler) {
      const auto* typed = dynamic_cast<const EventHandlerOf<E>*>(&handler);
      if (!typed) return false;
      if constexpr (std::is_same_v<D, ValueAction>) {
        return typed->ActionT && typed->ActionT == callable;
      } else if constexpr (std::is_same_v<D, ValueArgsAction>) {
        return typed->ActionTArgs && typed->ActionTArgs == callable;
      } else {
        return typed->ActionArgs && typed->ActionArgs == callable;
      }
    });
  }
};

}  // namespace Zyn::Events
