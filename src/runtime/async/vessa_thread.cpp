/*
 * Moves work from any thread to the main thread through three queues held in one process-wide
 * state. The static Execute calls only push; the component's frame, late-frame and fixed-step
 * callbacks each drain their own queue. Routines, delays and conditions all travel through the
 * update queue as an action that starts a routine on the service object.
 */
#include "runtime/async/vessa_thread.h"

#include <mutex>
#include <vector>

#include "extensions/schedule_extension.h"
#include "runtime/async/run_queued.h"
#include "runtime/service_object.h"

namespace Zyn::Async {
namespace {

class ActionQueue {
 public:
  void Push(Core::Action action) {
    std::lock_guard hold(lock_);
    queue_.push_back(std::move(action));
    // Written while the lock is held, as in Drain, so the flag and the queue's content change
    // together for anyone holding the lock.
    empty_.store(false, std::memory_order_release);
  }

  bool Empty() const { return empty_.load(std::memory_order_acquire); }

  void Drain() {
    // Spares the lock on steps with nothing queued. A push that lands just after this test is
    // picked up by the next drain.
    if (Empty()) return;
    std::vector<Core::Action> batch;
    {
      std::lock_guard hold(lock_);
      batch.swap(queue_);
      // Cleared before the batch runs: an action that pushes while running sets it to false again,
      // and the next drain sees that work.
      empty_.store(true, std::memory_order_release);
    }
    RunQueued(batch);  // what an action queues waits for the next drain of this step
  }

 private:
  std::mutex lock_;
  std::vector<Core::Action> queue_;
  std::atomic<bool> empty_{true};
};

struct State {
  ActionQueue update, lateUpdate, fixedUpdate;
  Ref<VessaThread> instance;
};

State& TheState() {
  static State* state = new State;  // lives for the process: workers may queue while statics are torn down
  return *state;
}

}  // namespace

VessaThread& VessaThread::Ins() { return ServiceObject::FindOrCreate(TheState().instance, "VessaThread"); }
void VessaThread::Init() { Ins(); }

void VessaThread::ExecuteUpdate(Core::Action action) { TheState().update.Push(std::move(action)); }
void VessaThread::ExecuteLateUpdate(Core::Action action) { TheState().lateUpdate.Push(std::move(action)); }
void VessaThread::ExecuteFixedUpdate(Core::Action action) { TheState().fixedUpdate.Push(std::move(action)); }

void VessaThread::ExecuteRoutine(std::shared_ptr<IRoutine> routine) {
  // Ins may create the service object and StartRoutine touches the engine, so both run inside the
  // queued action on the main thread, not on the calling thread.
  ExecuteUpdate(Core::Action([routine = std::move(routine)] { Ins().StartRoutine(routine); }));
}

void VessaThread::ExecuteRoutine(Routine routine) { ExecuteRoutine(std::make_shared<Routine>(std::move(routine))); }

void VessaThread::ExecuteDelay(Core::Action action, float delayTime, bool timeScale) {
  ExecuteRoutine(Extension::ScheduleExtension::ExecuteDelayRoutine(std::move(action), delayTime, timeScale));
}

void VessaThread::ExecuteWhen(Core::Action action, Func<bool> condition) {
  ExecuteRoutine(Extension::ScheduleExtension::ExecuteWhenRoutine(std::move(action), std::move(condition)));
}

// Tells only about undrained actions: a delay or condition whose routine has already been started
// no longer counts, even while it is still waiting.
bool VessaThread::NoUpdate() { return TheState().update.Empty(); }
bool VessaThread::NoLateUpdate() { return TheState().lateUpdate.Empty(); }
bool VessaThread::NoFixedUpdate() { return TheState().fixedUpdate.Empty(); }

void VessaThread::OnFrame() { TheState().update.Drain(); }
void VessaThread::OnLateFrame() { TheState().lateUpdate.Drain(); }
void VessaThread::OnFixedStep() { TheState().fixedUpdate.Drain(); }

void Describe(TypeBuilder<VessaThread>& type) { type.Name("VessaThread", "Zyn.Async").Module("Zyn").Base<Behaviour>(); }

}  // namespace Zyn::Async
