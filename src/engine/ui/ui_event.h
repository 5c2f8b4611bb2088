#pragma once

// A widget's event: the calls authored in content (`persistent`, called first, in order) and the listeners added in
// code (called after, in the order added). A listener added or removed during a call takes effect from the next one.
// A call that throws is logged and the others still run. Clones copy the authored calls, not the code listeners.
//
// With a value (`UiEventOf<T>`), an authored call without an argument of its own receives the value when its method
// takes one parameter.

#include <string>
#include <vector>

#include "core/any.h"
#include "core/delegate.h"
#include "core/maths/vector2.h"
#include "core/type_builder.h"
#include "engine/scene/event_binding.h"

namespace Engine {

namespace Detail {
/// Calls `binding`, giving it `value` when it has no argument of its own and its method takes one.
void InvokeBinding(const EventBinding& binding, const Any& value);
void LogListenerError(const std::exception& error);
}  // namespace Detail

template <class... A>
class UiEventOf {
 public:
  std::vector<EventBinding> persistent;

  void AddListener(ActionOf<A...> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveListener(const ActionOf<A...>& listener) {
    for (auto at = listeners_.begin(); at != listeners_.end(); ++at) {
      if (*at == listener) {
        listeners_.erase(at);
        return;
      }
    }
  }
  /// Removes the listeners added in code; the authored calls stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(A... values) {
    Any value;
    if constexpr (sizeof...(A) == 1) value = Any(values...);
    const std::vector<EventBinding> calls = persistent;
    for (const EventBinding& binding : calls) Detail::InvokeBinding(binding, value);
    const std::vector<ActionOf<A...>> listeners = listeners_;
    for (const ActionOf<A...>& listener : listeners) {
      try {
        listener(values...);
      } catch (const std::exception& error) {
        Detail::LogListenerError(error);
      }
    }
  }

  /// Copies keep the authored calls only, as clones do.
  UiEventOf() = default;
  UiEventOf(const UiEventOf& other) : persistent(other.persistent) {}
  UiEventOf& operator=(const UiEventOf& other) {
    persistent = other.persistent;
    return *this;
  }
  friend bool operator==(const UiEventOf& a, const UiEventOf& b) { return a.persistent == b.persistent; }

 private:
  std::vector<ActionOf<A...>> listeners_;
};

using UiEvent = UiEventOf<>;

// The events widgets have, described so that content can author their calls: `onClick: {calls: [...]}`.
void Describe(TypeBuilder<UiEventOf<>>& type);
void Describe(TypeBuilder<UiEventOf<bool>>& type);
void Describe(TypeBuilder<UiEventOf<int>>& type);
void Describe(TypeBuilder<UiEventOf<float>>& type);
void Describe(TypeBuilder<UiEventOf<std::string>>& type);
void Describe(TypeBuilder<UiEventOf<Vector2>>& type);

}  // namespace Engine
