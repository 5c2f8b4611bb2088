#pragma once

// An event whose listeners come from two places: calls authored in content (an object and the name of one of its
// methods, or of a property or field to set), and listeners added by code. Authored calls run first, in authored order,
// then code listeners in the order they were added. A call whose object is gone is skipped. What a listener throws
// reaches whoever invoked the event. Walks survive listeners that add or remove listeners.

#include <string>
#include <vector>

#include "core/any.h"
#include "core/delegate.h"
#include "core/type_builder.h"
#include "tween/fwd.h"

namespace Zyn::Movrakit {

/// One authored call: `Method` on `Target`, with the event's argument if it has one. When the target's class has no
/// such method, a property or field of that name is set to the argument.
struct PersistentCall {
  Ref<Object> Target;
  std::string Method;
  REFLECT(PersistentCall);
  friend bool operator==(const PersistentCall&, const PersistentCall&) = default;

  /// Calls it; MissingMemberError when the target's class has no such member.
  void Invoke(std::span<Any> arguments) const;
};

template <class... A>
class PersistentEventOf {
 public:
  /// Authored calls.
  std::vector<PersistentCall> Calls;

  int PersistentCount() const { return static_cast<int>(Calls.size()); }
  void AddListener(ActionOf<A...> listener) { listeners_.push_back(std::move(listener)); }
  /// Removes the last added occurrence.
  void RemoveListener(const ActionOf<A...>& listener) {
    for (size_t i = listeners_.size(); i-- > 0;) {
      if (listeners_[i] == listener) {
        listeners_.erase(listeners_.begin() + static_cast<long>(i));
        return;
      }
    }
  }
  /// Removes the listeners added by code; authored calls stay.
  void RemoveAllListeners() { listeners_.clear(); }
  bool HasListeners() const { return !Calls.empty() || !listeners_.empty(); }

  void Invoke(A... arguments) const {
    if (!Calls.empty()) {
      for (size_t i = 0; i < Calls.size(); ++i) {
        Any boxed[] = {Any(arguments)..., Any()};
        Calls[i].Invoke(std::span<Any>(boxed, sizeof...(A)));
      }
    }
    for (size_t i = 0; i < listeners_.size(); ++i) {
      const ActionOf<A...> listener = listeners_[i];  // a copy: the listener may change the list
      listener(arguments...);
    }
  }

 private:
  std::vector<ActionOf<A...>> listeners_;
};

using PersistentEvent = PersistentEventOf<>;

template <class... A>
void Describe(TypeBuilder<PersistentEventOf<A...>>& type) {
  type.Name("PersistentEvent", "Zyn.Movrakit").Module("Zyn").Field("Calls", &PersistentEventOf<A...>::Calls);
}

}  // namespace Zyn::Movrakit
