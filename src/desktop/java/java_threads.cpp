/*
 * Queues closures on three lanes and runs them either on one thread per lane or, by hand, on the
 * thread that calls Pump. Post pushes onto a lane's heap; Loop or Pump pops the earliest due task
 * under the one mutex that all lanes share and lets go of it while RunTask runs the closure, so a
 * task may itself post. The fork hooks walk a process-wide list of the threaded instances. Where
 * the list's lock and an instance's mutex are held together, the list's lock is taken first.
 */
#include "desktop/java/java_threads.h"

#include <pthread.h>

#include <algorithm>

#include "core/errors.h"
#include "engine/system/log.h"

namespace Desktop::Java {

namespace {
thread_local std::optional<Lane> currentLane;

// The threaded lanes that a fork must wait for, and the lock that keeps the list.
std::mutex& ForkLock() {
  static std::mutex lock;
  return lock;
}
std::vector<JavaThreads*>& Forkable() {
  static std::vector<JavaThreads*> all;
  return all;
}
}  // namespace

const char* LaneName(Lane lane) {
  switch (lane) {
    case Lane::Work: return "work";
    case Lane::Ui: return "UI";
    case Lane::Callback: return "callback";
  }
  return "?";
}

JavaThreads::JavaThreads(bool threaded) : threaded_(threaded), start_(std::chrono::steady_clock::now()) {
  if (!threaded_) return;
  // Fork handlers cannot be taken back, and a second set would lock the same mutexes again in one
  // fork, so they are installed once per process.
  static std::once_flag forkHooks;
  std::call_once(forkHooks,
                 [] { pthread_atfork(&JavaThreads::BeforeFork, &JavaThreads::AfterFork, &JavaThreads::AfterFork); });
  {
    std::lock_guard list(ForkLock());
    // Listed before its threads exist: a fork in between then waits until each lane has set
    // `started`.
    Forkable().push_back(this);
  }
  for (Lane lane : {Lane::Work, Lane::Ui, Lane::Callback}) {
    queues_[static_cast<int>(lane)].thread = std::thread([this, lane] { Loop(lane); });
  }
}

JavaThreads::~JavaThreads() { Stop(); }

// The standard heap functions keep the greatest element in front, so ordering by "later" puts the
// earliest task there. `order` breaks ties: of two tasks due at 2.0, the one posted first runs
// first.
bool JavaThreads::Later(const Task& a, const Task& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }

double JavaThreads::ClockNow() const {
  if (!threaded_) return pumped_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double JavaThreads::Now() const {
  std::lock_guard hold(mutex_);
  return ClockNow();
}

void JavaThreads::Post(Lane lane, std::function<void()> task, double delaySeconds) {
  std::lock_guard hold(mutex_);
  if (stopped_) return;
  Queue& queue = queues_[static_cast<int>(lane)];
  queue.tasks.push_back({ClockNow() + std::max(0.0, delaySeconds), posted_++, std::move(task)});
  std::push_heap(queue.tasks.begin(), queue.tasks.end(), Later);
  queue.wake.notify_one();
}

void JavaThreads::RunTask(Lane lane, Task& task) {
  currentLane = lane;
  try {
    task.run();
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("Java: a task on the ") + LaneName(lane) + " thread threw " + Core::ToString(error));
  } catch (...) {
    Engine::Log::Error(std::string("Java: a task on the ") + LaneName(lane) + " thread threw something unknown");
  }
  currentLane.reset();
}

void JavaThreads::Loop(Lane lane) {
  const std::string name = std::string("java-") + LaneName(lane);
  pthread_setname_np(pthread_self(), name.c_str());
  Queue& queue = queues_[static_cast<int>(lane)];
  std::unique_lock hold(mutex_);
  queue.started = true;
  idle_.notify_all();
  while (!stopped_) {
    // The waits have no predicate, so every wake, spurious or real, comes back here and looks at
    // the state afresh. That also lets a newly posted earlier task cut short a timed wait.
    if (queue.tasks.empty() || forking_) {
      queue.wake.wait(hold);
      continue;
    }
    const double wait = queue.tasks.front().due - ClockNow();
    if (wait > 0) {
      queue.wake.wait_for(hold, std::chrono::duration<double>(wait));
      continue;
    }
    std::pop_heap(queue.tasks.begin(), queue.tasks.end(), Later);
    Task task = std::move(queue.tasks.back());
    queue.tasks.pop_back();
    queue.running = true;
    hold.unlock();
    RunTask(lane, task);
    task.run = nullptr;  // what the task holds goes now, outside the lock
    hold.lock();
    queue.running = false;
    idle_.notify_all();
  }
}

void JavaThreads::Pump(double seconds) {
  if (threaded_) throw Core::InvalidOperationError("the Java threads run by themselves; they cannot be pumped");
  std::unique_lock hold(mutex_);
  const double target = pumped_ + std::max(0.0, seconds);
  while (!stopped_) {
    Queue* next = nullptr;
    Lane nextLane = Lane::Work;
    for (Lane lane : {Lane::Work, Lane::Ui, Lane::Callback}) {
      Queue& queue = queues_[static_cast<int>(lane)];
      if (queue.tasks.empty() || queue.tasks.front().due > target) continue;
      // Picks the earliest front of the three heaps; `posted_` counts across lanes, so equal due
      // times follow posting order here too.
      if (!next || Later(next->tasks.front(), queue.tasks.front())) {
        next = &queue;
        nextLane = lane;
      }
    }
    if (!next) break;
    std::pop_heap(next->tasks.begin(), next->tasks.end(), Later);
    Task task = std::move(next->tasks.back());
    next->tasks.pop_back();
    // The clock steps to each task in turn. With tasks due at 0.2 and 0.5, Pump(1) from 0 runs
    // them at 0.2 and 0.5 and ends at 1; a task posted with delay 0.3 by the first also runs in
    // this call.
    pumped_ = std::max(pumped_, task.due);
    next->running = true;
    hold.unlock();
    RunTask(nextLane, task);
    task.run = nullptr;
    hold.lock();
    next->running = false;
  }
  pumped_ = std::max(pumped_, target);
}

bool JavaThreads::Busy() const {
  std::lock_guard hold(mutex_);
  for (const Queue& queue : queues_) {
    if (queue.running || !queue.tasks.empty()) return true;
  }
  return false;
}

bool JavaThreads::Idle() const {
  for (const Queue& queue : queues_) {
    if (!queue.started || queue.running) return false;
  }
  return true;
}

// Takes the list's lock and every threaded lane's lock, each once its lanes are idle; AfterFork lets them go, in the
// parent and in the child alike (the child's thread is the one that holds them).
void JavaThreads::BeforeFork() {
  ForkLock().lock();
  for (JavaThreads* lanes : Forkable()) {
    std::unique_lock hold(lanes->mutex_);
    // Set before the wait, so that lanes finish the task in hand but start no other; a full queue
    // cannot hold the fork up.
    lanes->forking_ = true;
    lanes->idle_.wait(hold, [lanes] { return lanes->stopped_ || lanes->Idle(); });
    // Gives up the guard without unlocking: the mutex stays locked across the fork until AfterFork
    // unlocks it.
    hold.release();
  }
}

void JavaThreads::AfterFork() {
  for (JavaThreads* lanes : Forkable()) {
    lanes->forking_ = false;
    for (Queue& queue : lanes->queues_) queue.wake.notify_all();
    lanes->mutex_.unlock();
  }
  ForkLock().unlock();
}

void JavaThreads::Stop() {
  if (threaded_) {
    std::lock_guard list(ForkLock());
    // Off the list before anything is torn down, so a later fork does not reach into this object.
    std::erase(Forkable(), this);
  }
  {
    std::lock_guard hold(mutex_);
    if (stopped_) return;
    stopped_ = true;
    for (Queue& queue : queues_) queue.wake.notify_all();
  }
  for (Queue& queue : queues_) {
    if (queue.thread.joinable()) queue.thread.join();
  }
  // Destroying a closure can run foreign destructors, which may call Post and need the mutex, so
  // the dropped tasks die after the lock is released.
  std::vector<Task> dropped;
  {
    std::lock_guard hold(mutex_);
    for (Queue& queue : queues_) {
      for (Task& task : queue.tasks) dropped.push_back(std::move(task));
      queue.tasks.clear();
    }
  }
}

std::optional<Lane> JavaThreads::Current() { return currentLane; }

}  // namespace Desktop::Java
