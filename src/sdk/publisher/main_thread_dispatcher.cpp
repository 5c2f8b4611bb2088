/*
 * Carries actions from any thread to the main thread through one process-wide queue. Post appends
 * under the mutex, and OnFrame takes the whole list and runs it. The phase, set by OnCreate and
 * OnDestroy, decides whether Post throws, queues or drops.
 */
#include "sdk/publisher/main_thread_dispatcher.h"

#include <mutex>
#include <vector>

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/system/java_bridge.h"
#include "engine/system/log.h"

namespace Halcy {

namespace {

// None is the state before the first OnCreate and Gone the state after OnDestroy; Post treats the
// two differently.
enum class Phase { None, Live, Gone };

struct Queue {
  // Guards actions only; phase is atomic, so Post can read it before locking.
  std::mutex mutex;
  std::vector<Core::Action> actions;
  MainThreadDispatcher* instance = nullptr;  // main thread only
  std::atomic<Phase> phase{Phase::None};
};

Queue& TheQueue() {
  static Queue* queue = new Queue;  // lives for the process: Java threads may post while statics go
  return *queue;
}

}  // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  Queue& queue = TheQueue();
  if (!queue.instance) throw Core::InvalidOperationError("there is no main-thread dispatcher of the publisher SDK");
  return *queue.instance;
}

bool MainThreadDispatcher::Exists() { return TheQueue().phase.load() == Phase::Live; }

void MainThreadDispatcher::Post(Core::Action action) {
  Queue& queue = TheQueue();
  const Phase phase = queue.phase.load();
  if (phase == Phase::None) {
    throw Core::InvalidOperationError("there is no main-thread dispatcher of the publisher SDK");
  }
  if (phase == Phase::Gone) return;
  std::lock_guard hold(queue.mutex);
  queue.actions.push_back(std::move(action));
}

void MainThreadDispatcher::OnCreate() {
  Queue& queue = TheQueue();
  queue.instance = this;
  queue.phase.store(Phase::Live);
  if (!GetTransform().Parent()) Engine::KeepAcrossScenes(Owner());
}

void MainThreadDispatcher::OnFrame() {
  std::vector<Core::Action> batch;
  {
    Queue& queue = TheQueue();
    std::lock_guard hold(queue.mutex);
    // Swapping keeps the lock short and lets actions run without it. If A of the batch {A, B}
    // posts C, C goes into the emptied queue; holding the mutex here would deadlock that post.
    batch.swap(queue.actions);
  }
  for (const Core::Action& action : batch) {
    // Post does not reject empty actions, so they are skipped here.
    if (!action) continue;
    // An action is the Java side's answer to a call into it, and belongs to that call.
    const Engine::Java::Bridge::CallScope call;
    try {
      action();
    } catch (const std::exception& error) {
      Engine::Log::Exception(error);
    }
  }
}

void MainThreadDispatcher::OnDestroy() {
  Queue& queue = TheQueue();
  // If a later dispatcher has taken over the instance, destroying the earlier one must not end the
  // queue.
  if (queue.instance != this) return;
  queue.instance = nullptr;
  queue.phase.store(Phase::Gone);
  std::lock_guard hold(queue.mutex);
  queue.actions.clear();
}

void Describe(Core::TypeBuilder<MainThreadDispatcher>& type) {
  type.Name("MainThreadDispatcher", "Halcy").Module("Halcy").Base<Engine::Behaviour>();
}

}  // namespace Halcy
