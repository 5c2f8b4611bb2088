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
 public:
  EventHandler() = default;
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
  /// A dispatch stops after this handler has run.
  bool Interrupt = false;
  /// The plain callable, when registered with one.
  Core::Action Action;
  /// The method that is called, when registered with a target and a method.
  const MethodInfo* Method = nullptr;
  /// The parameters of Method (empty without one).
  const std::vector<ParameterInfo>& Parameters() const;

  /// Calls the handler with the dispatched value and arguments, then tells EventBusCallback::OnDispatched. True when
  /// it ran without failure.
  virtual bool Invoke(const EventKey& eventType, const EventArgs& args);

  /// Makes a method handler: `instance` is the target as the method's declaring class, `targetId` its identity.
  void BindMethod(const Object& target, void* instance, const MethodInfo& method);
  /// Whether the handler was removed from its group (a dispatch under way skips it).
  bool IsRemoved() const { return removed_; }

 protected:
  /// Reports a failure of this handler to EventBusCallback::OnError.
  void ReportError(const EventKey& eventType, const EventArgs& args, std::exception_ptr failure);
  void ReportDispatched(const EventKey& eventType, const EventArgs& args);

 private:
  friend class EventHandlerGroup;
  bool InvokeMethod(const EventKey& eventType, const EventArgs& args);

  ObjectId targetId_;
  void* instance_ = nullptr;
  bool removed_ = false;
  uint64_t serial_ = 0;  // the group's addition count when it was added
};

/// A handler of a callable typed on the enumeration E; exactly one of the three is set.
template <class E>
class EventHandlerOf final : public EventHandler {
 public:
  ActionOf<E> ActionT;
  Delegate<void(E, const EventArgs&)> ActionTArgs;
  Delegate<void(const EventArgs&)> ActionArgs;

  bool Invoke(const EventKey& eventType, const EventArgs& args) override {
    const bool ran = InvokeAction(eventType, args);
    ReportDispatched(eventType, args);
    return ran;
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
};

}  // namespace Zyn::Events
