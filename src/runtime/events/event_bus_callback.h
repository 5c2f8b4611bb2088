#pragma once

// Four replaceable hooks that the event bus tells about additions, removals, calls and failures. An empty hook is
// skipped. By default the first three do nothing and OnError writes the failure to standard output; EventManager::Init
// adds the engine's log. Main thread.

#include <exception>

#include "core/delegate.h"
#include "runtime/events/event_handler.h"

namespace Zyn::Events::EventBusCallback {

extern ActionOf<const EventHandler&> OnAdded;
extern ActionOf<const EventHandler&> OnRemoved;
extern Delegate<void(const EventHandler&, const EventKey&, const EventArgs&)> OnDispatched;
extern Delegate<void(const EventHandler&, const EventKey&, const EventArgs&, const std::exception&)> OnError;

}  // namespace Zyn::Events::EventBusCallback
