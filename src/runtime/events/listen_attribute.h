#pragma once

// The marks that make a reflected method a handler of the event bus, attached where the class describes itself:
//
//   type.Method("OnWin", &Hud::OnWin, {"eventType"}).Mark(ListenAttribute(GameEvent::Win))
//       .Method("OnAny", &Hud::OnAny, {"eventType", "args"}).Mark(ListenTypeAttribute::Of<UIEvent>(5));
//
// An EventListener registers each marked method with its object as target (see "runtime/events/event_listener.h").

#include <initializer_list>
#include <vector>

#include "core/any.h"
#include "extensions/zyn.h"

namespace Zyn::Events {

/// Listens for one or more values.
struct ListenAttribute {
  std::vector<Any> Types;
  int Priority = 0;
  bool Interrupt = false;

  template <class E>
    requires std::is_enum_v<E>
  explicit ListenAttribute(E value, int priority = 0, bool interrupt = false)
      : Types{Any(value)}, Priority(priority), Interrupt(interrupt) {}
  explicit ListenAttribute(std::vector<Any> types) : Types(std::move(types)) {}
};

/// Listens for every value of an enumeration, each registered on its own.
struct ListenTypeAttribute {
  const Core::Type* Type = nullptr;
  int Priority = 0;
  bool Interrupt = false;

  explicit ListenTypeAttribute(const Core::Type& type, int priority = 0, bool interrupt = false)
      : Type(&type), Priority(priority), Interrupt(interrupt) {}
  template <class E>
    requires std::is_enum_v<E>
  static ListenTypeAttribute Of(int priority = 0, bool interrupt = false) {
    return ListenTypeAttribute(Type::Of<E>(), priority, interrupt);
  }
};

/// Listens for one value as a member of a group (despite its name, `Type` is the value).
struct ListenGroupAttribute {
  Any Type;
  Any Group;
  int Priority = 0;
  bool Interrupt = false;

  template <class E>
    requires std::is_enum_v<E>
  ListenGroupAttribute(E value, Any group, int priority = 0, bool interrupt = false)
      : Type(value), Group(std::move(group)), Priority(priority), Interrupt(interrupt) {}
};

/// Marks an enumeration of events; nothing reads it.
struct EventEnumAttribute {};

}  // namespace Zyn::Events
