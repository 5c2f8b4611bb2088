#pragma once

// The nine events of an animation. Each holds authored calls (`Event`, from content) and listeners added by code
// (`Action`), called in that order; the same callback added twice is called twice. What a listener throws reaches
// whoever fired the event.

#include <vector>

#include "core/delegate.h"
#include "tween/engine/persistent_event.h"

namespace Zyn::Movrakit {

class TweenEvent {
 public:
  TweenEvent() = default;
  virtual ~TweenEvent() = default;

  /// Listeners added by code, in the order added.
  std::vector<Action> Actions;
  /// The authored part; invoked only when it has authored calls.
  PersistentEvent Event;

  void AddListener(Action listener) { Actions.push_back(std::move(listener)); }
  /// Removes the last added occurrence of `listener`.
  void RemoveListener(const Action& listener);
  void Invoke() {
    if (Actions.empty() && !Event.HasListeners()) return;
    InvokeListeners();
  }
  /// Counts the authored calls again.
  void Refresh() { persistentCount_ = Event.PersistentCount(); }
  /// Removes the listeners that code added (to both parts); authored calls stay.
  void Reset();
  /// As Reset, then one shared listener that does nothing.
  void InitEvent();
  /// Whether invoking would call anything.
  bool IsEmpty() const { return Actions.empty() && !Event.HasListeners(); }

  REFLECT(TweenEvent);

 private:
  void InvokeListeners();
  int persistentCount_ = -1;  // -1: not counted yet
};

// One class per event, so that each has a type of its own.
class OnStartEvent final : public TweenEvent {
  REFLECT(OnStartEvent);
};
class OnPlayEvent final : public TweenEvent {
  REFLECT(OnPlayEvent);
};
class OnLoopStartEvent final : public TweenEvent {
  REFLECT(OnLoopStartEvent);
};
class OnLoopEndEvent final : public TweenEvent {
  REFLECT(OnLoopEndEvent);
};
class OnUpdateEvent final : public TweenEvent {
  REFLECT(OnUpdateEvent);
};
/// Declared for completeness; no animation has one.
class OnDelayEvent final : public TweenEvent {
  REFLECT(OnDelayEvent);
};
class OnPauseEvent final : public TweenEvent {
  REFLECT(OnPauseEvent);
};
class OnResumeEvent final : public TweenEvent {
  REFLECT(OnResumeEvent);
};
class OnStopEvent final : public TweenEvent {
  REFLECT(OnStopEvent);
};
class OnCompleteEvent final : public TweenEvent {
  REFLECT(OnCompleteEvent);
};

}  // namespace Zyn::Movrakit
