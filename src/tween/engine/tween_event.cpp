/*
 * Fires, removes and clears the listeners of an event and registers the event classes for
 * reflection. Firing runs the authored part first, then the code listeners, and relies on a count
 * of authored calls that is taken once and kept.
 */
#include "tween/engine/tween_event.h"

#include "core/type_builder.h"

namespace Zyn::Movrakit {

// Searches from the back: with A, B, A in the list, removing A leaves A, B. An unknown listener
// changes nothing.
void TweenEvent::RemoveListener(const Action& listener) {
  for (size_t i = Actions.size(); i-- > 0;) {
    if (Actions[i] == listener) {
      Actions.erase(Actions.begin() + static_cast<long>(i));
      return;
    }
  }
}

void TweenEvent::InvokeListeners() {
  if (persistentCount_ < 0) Refresh();
  if (persistentCount_ > 0 || Event.HasListeners()) Event.Invoke();
  // The size is read again on each turn, so a listener added during the firing is still called in
  // it.
  for (size_t i = 0; i < Actions.size(); ++i) {
    const Action listener = Actions[i];  // a copy: the listener may change the list
    listener();
  }
}

void TweenEvent::Reset() {
  Event.RemoveAllListeners();
  Actions.clear();
  // Makes the next InvokeListeners count the authored calls afresh.
  persistentCount_ = -1;
}

void TweenEvent::InitEvent() {
  Event.RemoveAllListeners();
  static const Action nothing = [] {};
  Actions.assign(1, nothing);
}

void Describe(TypeBuilder<TweenEvent>& type) {
  type.Name("TweenEvent", "Zyn.Movrakit").Module("Zyn").Field("Event", &TweenEvent::Event).Factory([] {
    return Any(std::make_shared<TweenEvent>());
  });
}

#define MOVRA_DESCRIBE_EVENT(Event) \
  void Describe(TypeBuilder<Event>& type) { type.Name(#Event, "Zyn.Movrakit").Module("Zyn").Base<TweenEvent>(); }
MOVRA_DESCRIBE_EVENT(OnStartEvent)
MOVRA_DESCRIBE_EVENT(OnPlayEvent)
MOVRA_DESCRIBE_EVENT(OnLoopStartEvent)
MOVRA_DESCRIBE_EVENT(OnLoopEndEvent)
MOVRA_DESCRIBE_EVENT(OnUpdateEvent)
MOVRA_DESCRIBE_EVENT(OnDelayEvent)
MOVRA_DESCRIBE_EVENT(OnPauseEvent)
MOVRA_DESCRIBE_EVENT(OnResumeEvent)
MOVRA_DESCRIBE_EVENT(OnStopEvent)
MOVRA_DESCRIBE_EVENT(OnCompleteEvent)
#undef MOVRA_DESCRIBE_EVENT

}  // namespace Zyn::Movrakit
