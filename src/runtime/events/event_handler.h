#pragma once

// One registered handler of the event bus, and the key it is filed under.
//
// A handler is one of: a plain callable, a callable taking the event value, one taking the value and the arguments,
// one taking the arguments, or a method of a target object found through reflection. Calling it never throws: a
// failure inside (or in binding a method's parameters) goes to EventBusCallback::OnError and the call gives false.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "core/any.h"
#include "core/delegate.h"
#include "extensions/zyn.h"

namespace Zyn::Events {

/// The arguments of a dispatch; callers without arguments pass an empty list.
using EventArgs = std::vector<Any>;

/// What a handler is filed under: one value of an enumeration, or the whole enumeration.
struct EventKey {
  const Core::Type* type = nullptr;
  int64_t value = 0;
  bool whole = false;

  template <class E>
    requires std::is_enum_v<E>
  static EventKey Of(E value) {
    return {&Type::Of<E>(), static_cast<int64_t>(value), false};
  }
  static EventKey Whole(const Core::Type& type) { return {&type, 0, true}; }
  /// An enumeration value keeps its value; a type descriptor names its whole type; any other value is filed under
  /// its type.
  static EventKey From(const Any& key);
  /// The event value as an Any of the enumeration's type (empty for a whole-enumeration key).
  Any Value() const;

  bool operator==(const EventKey&) const = default;
};

struct EventKeyHash {
  size_t operator()(const EventKey& key) const {
    return std::hash<const void*>()(key.type) ^ (std::hash<int64_t>()(key.value) * 31) ^ (key.whole ? 0x9e37 : 0);
  }
};

class EventHandler {
  // Read on every call of a dispatch, so first in the object: the handler's own calling function, and the removal mark.
  using Caller = bool (*)(EventHandler&, const EventKey&, const EventArgs&);
  Caller caller_;
  bool removed_ = false;

 public:
  EventHandler() : caller_(&CallPlain) {}
  virtual ~EventHandler() = default;
  EventHandler(const EventHandler&) = delete;
  EventHandler& operator=(const EventHandler&) = delete;

  /// The enumeration the handler belongs to.
  const Core::Type* Type = nullptr;
  /// The key it was registered under.
  EventKey EventType;
  /// What the handler acts on, compared by identity: the target object, or the receiver of the callable (null for a
  /// callable without one).
  const void* Target = nullptr;
  /// Compared by equality in a group dispatch; empty for none.
  Any Group;
  /// Higher runs earlier.
  int Priority = 0;
  /// A dispatch stops after this handler has run. Set before the handler is added, as registration does.
  bool Interrupt = false;
  /// The plain callable, when registered with one.
  Core::Action Action;
  /// The method that is called, when registered with a target and a method.
  const MethodInfo* Method = nullptr;
  /// The parameters of Method (empty without one).
  const std::vector<ParameterInfo>& Parameters() const;

  /// Calls the handler with the dispatched value and arguments, then tells EventBusCallback::OnDispatched. True when
  /// it ran without failure.
  bool Invoke(const EventKey& eventType, const EventArgs& args) {
    const bool ran = Call(eventType, args);
    ReportDispatched(eventType, args);
    return ran;
  }
  /// The same without telling the hook; a dispatch tells it once it has looked whether there is one.
  bool Call(const EventKey& eventType, const EventArgs& args) { return caller_(*this, eventType, args); }

  /// Makes a method handler: `instance` is the target as the method's declaring class, `targetId` its identity.
  void BindMethod(const Object& target, void* instance, const MethodInfo& method);
  /// Whether the handler was removed from its group (a dispatch under way skips it).
  bool IsRemoved() const { return removed_; }

  /// Which callable a dispatch of the handler's own enumeration calls directly (Other: through Call).
  enum class Callable : uint8_t { Other, Plain, Value, ValueArgs, Args };
  Callable DirectKind() const { return Action ? Callable::Plain : direct_; }
  /// That callable: a Core::Action, or the typed delegate of EventHandlerOf; null for Other.
  const void* DirectCallable() const { return Action ? static_cast<const void*>(&Action) : directCallable_; }

 protected:
  /// A handler of another kind calls through its own function, which never throws.
  explicit EventHandler(Caller caller) : caller_(caller) {}
  void SetDirect(Callable kind, const void* callable) {
    direct_ = kind;
    directCallable_ = callable;
  }
  /// Reports a failure of this handler to EventBusCallback::OnError.
  void ReportError(const EventKey& eventType, const EventArgs& args, std::exception_ptr failure);
  void ReportDispatched(const EventKey& eventType, const EventArgs& args);

 private:
  friend class EventHandlerGroup;
  // The plain callable, else the method.
  static bool CallPlain(EventHandler& self, const EventKey& eventType, const EventArgs& args);
  bool InvokeMethod(const EventKey& eventType, const EventArgs& args);

  ObjectId targetId_;
  void* instance_ = nullptr;
  Callable direct_ = Callable::Other;
  const void* directCallable_ = nullptr;
  uint64_t serial_ = 0;  // the group's addition count when it was added
};

/// A handler of a callable typed on the enumeration E; exactly one of the three is set.
template <class E>
class EventHandlerOf final : public EventHandler {
 public:
  ActionOf<E> ActionT;
  Delegate<void(E, const EventArgs&)> ActionTArgs;
  Delegate<void(const EventArgs&)> ActionArgs;

  EventHandlerOf() : EventHandler(&CallTyped) {}

  /// Tells dispatches which of the three is set; EventBus does this once it has set one, before adding the handler.
  void Settle() {
    if (ActionT) {
      SetDirect(Callable::Value, &ActionT);
    } else if (ActionTArgs) {
      SetDirect(Callable::ValueArgs, &ActionTArgs);
    } else if (ActionArgs) {
      SetDirect(Callable::Args, &ActionArgs);
    } else {
      SetDirect(Callable::Other, nullptr);
    }
  }

  /// Calls the callable that is set; false when none is or when it fails (the failure goes to the error hook).
  bool InvokeAction(const EventKey& eventType, const EventArgs& args) {
    try {
      if (ActionT) {
        ActionT(static_cast<E>(eventType.value));
      } else if (ActionTArgs) {
        ActionTArgs(static_cast<E>(eventType.value), args);
      } else if (ActionArgs) {
        ActionArgs(args);
      } else {
        return false;
      }
      return true;
    } catch (...) {
      ReportError(eventType, args, std::current_exception());
      return false;
    }
  }

 private:
  static bool CallTyped(EventHandler& self, const EventKey& eventType, const EventArgs& args) {
    return static_cast<EventHandlerOf&>(self).InvokeAction(eventType, args);
  }
};

}  // namespace Zyn::Events
