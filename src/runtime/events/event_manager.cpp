/*
 * Holds the process-wide dispatchers and the queue that carries actions from any thread to the
 * main one. ExecuteUpdate appends under the queue's lock and lowers noUpdate_; OnFrame reads that
 * flag and calls Drain, which takes the whole queue and runs it.
 */
#include "runtime/events/event_manager.h"

#include <memory>
#include <unordered_map>

#include "engine/system/log.h"
#include "runtime/async/run_queued.h"
#include "runtime/events/event_bus_callback.h"
#include "runtime/service_object.h"

namespace Zyn::Events {

std::atomic<bool> EventManager::noUpdate_{true};

namespace {

struct State {
  std::mutex dispatchersLock;
  std::unordered_map<const Core::Type*, std::unique_ptr<EventDispatcher>> dispatchers;
  std::mutex queueLock;
  std::vector<Core::Action> queue;
  Ref<EventManager> instance;
};

State& TheState() {
  static State* state = new State;  // lives for the process: workers may queue while statics are torn down
  return *state;
}

}  // namespace

EventManager& EventManager::Ins() { return ServiceObject::FindOrCreate(TheState().instance, "EventManager"); }

void EventManager::Init() {
  Ins();
  // Without this guard each further Init would wrap the hook again, and one failure would be
  // logged several times.
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  auto previous = EventBusCallback::OnError;
  EventBusCallback::OnError = [previous](const EventHandler& handler, const EventKey& key, const EventArgs& args,
                                         const std::exception& error) {
    if (previous) previous(handler, key, args, error);
    Engine::Log::Error(Core::ToString(error));
  };
}

EventDispatcher& EventManager::GetDispatcher(const Core::Type& type) {
  State& state = TheState();
  std::lock_guard hold(state.dispatchersLock);
  // The map owns dispatchers through pointers and none is erased, so references stay valid, as the
  // static one kept by the GetDispatcher template requires.
  std::unique_ptr<EventDispatcher>& dispatcher = state.dispatchers[&type];
  if (!dispatcher) dispatcher = std::make_unique<EventDispatcher>(type);
  return *dispatcher;
}

void EventManager::ExecuteUpdate(Core::Action action) {
  State& state = TheState();
  std::lock_guard hold(state.queueLock);
  state.queue.push_back(std::move(action));
  noUpdate_.store(false, std::memory_order_release);
}

void EventManager::DispatchSafe(const Any& value, const EventArgs& args) {
  const EventKey key = EventKey::From(value);
  GetDispatcher(*key.type).DispatchSafe(key, args);
}

void EventManager::Drain() {
  State& state = TheState();
  std::vector<Core::Action> batch;
  {
    std::lock_guard hold(state.queueLock);
    if (state.queue.empty()) return;
    // Swapping lets the actions run without the lock, so they may call ExecuteUpdate. If one of
    // three queues another, this batch still has three and the new one waits in the queue.
    batch.swap(state.queue);
    // Set under the lock: a later store could overwrite the false of an action queued in between
    // and leave it waiting.
    noUpdate_.store(true, std::memory_order_release);
  }
  Async::RunQueued(batch);
}

void EventManager::OnFrame() {
  if (!NoUpdate()) Drain();
}

void Describe(TypeBuilder<EventManager>& type) {
  type.Name("EventManager", "Zyn.Events").Module("Zyn").Base<Component>();
}

}  // namespace Zyn::Events
