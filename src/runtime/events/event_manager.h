#pragma once

// Owns one dispatcher per enumeration, and drains the queue of the safe dispatch once a frame on the main thread.
//
// The manager is a component on a hidden service object named "EventManager", kept across scene loads; Init, which
// the runtime's start-up hook runs before the first scene loads, makes it. Actions queued from any thread run at the
// next drain, in queue order; one queued by a running action runs at the drain after. A failing action is logged
// and the others still run, each once.

#include <atomic>
#include <mutex>
#include <vector>

#include "core/delegate.h"
#include "engine/scene/component.h"
#include "runtime/events/event_dispatcher.h"

namespace Zyn::Events {

class EventManager final : public Component {
 public:
  /// The component: the live one, else one found in the loaded scenes, else a new hidden service object's.
  static EventManager& Ins();
  /// Makes the service object and, the first time, adds the engine's log to EventBusCallback::OnError.
  static void Init();

  /// The dispatcher of an enumeration, made on first use. Any thread.
  static EventDispatcher& GetDispatcher(const Core::Type& type);
  template <class E>
  static EventDispatcher& GetDispatcher() {
    static EventDispatcher& dispatcher = GetDispatcher(Type::Of<E>());
    return dispatcher;
  }

  /// Queues an action for the next drain. Any thread.
  static void ExecuteUpdate(Core::Action action);
  template <class E>
  static void DispatchSafe(E value, const EventArgs& args = {}) {
    GetDispatcher<E>().DispatchSafe(EventKey::Of(value), args);
  }
  static void DispatchSafe(const Any& value, const EventArgs& args = {});

  /// Whether nothing is queued.
  static bool NoUpdate() { return noUpdate_.load(std::memory_order_acquire); }
  /// Runs what was queued before the call; the component does this every frame.
  static void Drain();

  void OnFrame() override;

  REFLECT(EventManager);

 private:
  static std::atomic<bool> noUpdate_;
};

}  // namespace Zyn::Events
