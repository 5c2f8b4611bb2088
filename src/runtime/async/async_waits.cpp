/*
 * Implements the polled user-time wait, the run-once step of the task queue with its host object,
 * and the factories that routines take their waits from. The seconds factories keep waits in
 * function-local static tables, filled on first request and never emptied here. The worker-task
 * routine and the worker's continuation meet in one shared flag, which the routine polls once a
 * frame. The delay helper puts an action behind a freshly made wait in a routine of its own.
 */
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/text/number_text.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"
#include "engine/system/worker_tasks.h"
#include "runtime/async/task_queue.h"
#include "runtime/async/waits.h"
#include "runtime/async/yield_builder.h"
#include "runtime/service_object.h"

namespace Zyn::Async {

WaitForSecondsUserTime::WaitForSecondsUserTime(float time)
    : WaitTime(time), DeltaTimeGetter([] { return Engine::Time::DeltaTime(); }) {}

WaitForSecondsUserTime::WaitForSecondsUserTime(float time, Func<float> deltaTimeGetter)
    : WaitTime(time), DeltaTimeGetter(std::move(deltaTimeGetter)) {}

// The comparison includes equality, so reaching WaitTime exactly still waits: with WaitTime 1 and
// steps of 0.5, the totals 0.5 and 1.0 keep waiting and 1.5 ends it. After that the getter is no
// longer called, and the total stays put until Restart.
bool WaitForSecondsUserTime::KeepWaiting() {
  if (WaitTime >= elapsed_) elapsed_ += DeltaTimeGetter();
  return WaitTime >= elapsed_;
}

SingleTask::SingleTask(Core::Action action, Func<bool> condition)
    : Action(std::move(action)), Condition(std::move(condition)) {}

// The queue's routine calls this again after every frame it waits, so the flag is what keeps the
// action from repeating. It is set before the action runs, so an action that calls back into
// Execute, or throws, is not run a second time either.
void SingleTask::Execute() {
  if (executing_) return;
  executing_ = true;
  if (Action) Action();
}

namespace {
Ref<AsyncTaskManager>& TaskHost() {
  static Ref<AsyncTaskManager> host;
  return host;
}
}  // namespace

AsyncTaskManager& AsyncTaskManager::Ins() { return ServiceObject::FindOrCreate(TaskHost(), "AsyncTaskManager"); }

void Describe(TypeBuilder<AsyncTaskManager>& type) {
  type.Name("AsyncTaskManager", "Zyn.Async").Module("Zyn").Base<Behaviour>();
}

namespace YieldBuilder {
namespace {

std::string Key(float second) { return FormatFloat(second, "F2"); }

template <class W>
std::shared_ptr<W> Cached(std::unordered_map<std::string, std::shared_ptr<W>>& cache, float second) {
  // Indexing inserts an empty pointer for a new key, and the reference lets the next line fill
  // that same slot. The wait is built from the unrounded length of the first request.
  std::shared_ptr<W>& wait = cache[Key(second)];
  if (!wait) wait = std::make_shared<W>(second);
  return wait;
}

}  // namespace

WaitForEndOfFrame WaitForFrameEnd() { return {}; }
Engine::WaitForFixedStep WaitForFixedStep() { return {}; }

std::shared_ptr<WaitForSeconds> WaitForScaledSeconds(float second) {
  static std::unordered_map<std::string, std::shared_ptr<WaitForSeconds>> cache;
  return Cached(cache, second);
}

std::shared_ptr<Engine::WaitForRealSeconds> WaitForRealSeconds(float second) {
  static std::unordered_map<std::string, std::shared_ptr<Engine::WaitForRealSeconds>> cache;
  return Cached(cache, second);
}

std::shared_ptr<Async::WaitForSecondsUserTime> WaitForSecondsUserTime(float second,
                                                                      const Func<float>& deltaTimeGetter) {
  struct Entry {
    Func<float> getter;
    std::string length;
    std::shared_ptr<Async::WaitForSecondsUserTime> wait;
  };
  static std::vector<Entry> cache;
  const std::string length = Key(second);
  // A linear search, since an entry matches only when both the callback compares equal and the
  // two-decimal length is the same.
  for (Entry& entry : cache) {
    if (entry.getter == deltaTimeGetter && entry.length == length) {
      entry.wait->Restart();
      return entry.wait;
    }
  }
  cache.push_back({deltaTimeGetter, length, std::make_shared<Async::WaitForSecondsUserTime>(second, deltaTimeGetter)});
  return cache.back().wait;
}

WaitUntil WaitUntilTrue(Func<bool> predicate) { return WaitUntil(std::move(predicate)); }
WaitWhile WaitWhileTrue(Func<bool> predicate) { return WaitWhile(std::move(predicate)); }

Routine AsyncTask(Core::Action action) {
  // The completion flag is set by the continuation, on the main thread; the routine may be gone by then.
  auto complete = std::make_shared<bool>(false);
  Engine::Tasks::Run([action = std::move(action)] { action(); },
                     [complete](std::exception_ptr failure) {
                       *complete = true;
                       // The flag is already set here, so a failed action releases the waiting
                       // routine just as a finished one does.
                       if (!failure) return;
                       try {
                         std::rethrow_exception(failure);
                       } catch (const std::exception& error) {
                         Engine::Log::Exception(error);
                       } catch (...) {
                         Engine::Log::Error("a worker action threw something that is not an error");
                       }
                     });
  while (!*complete) co_yield nullptr;
  co_yield nullptr;
}

}  // namespace YieldBuilder

namespace AsyncScheduleExtension {
namespace {
// Parameters are taken by value because the coroutine outlives the call that made it; references
// would dangle after the first yield.
Routine ExecuteDelayUserTimeRoutine(Core::Action action, float seconds, Func<float> deltaTimeGetter) {
  co_yield std::shared_ptr<CustomWait>(std::make_shared<WaitForSecondsUserTime>(seconds, std::move(deltaTimeGetter)));
  action();
}
}  // namespace

RoutineHandle ExecuteDelayUserTime(Behaviour& behaviour, Core::Action action, float seconds,
                                   Func<float> deltaTimeGetter) {
  return behaviour.StartRoutine(ExecuteDelayUserTimeRoutine(std::move(action), seconds, std::move(deltaTimeGetter)));
}
}  // namespace AsyncScheduleExtension

}  // namespace Zyn::Async
