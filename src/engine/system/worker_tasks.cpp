#include "engine/system/worker_tasks.h"

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/errors.h"
#include "engine/system/log.h"

namespace Engine::Tasks {

namespace {

struct Worker {
  std::thread thread;
  std::shared_ptr<bool> finished;  // guarded by the state's mutex
};

struct State {
  std::mutex mutex;
  std::condition_variable idle;
  std::vector<std::function<void()>> due;
  std::vector<Worker> workers;
  int running = 0;
};

// Takes the workers that have finished out of the list, to be joined without the lock.
std::vector<Worker> TakeFinished(State& state) {
  std::vector<Worker> finished;
  for (size_t i = 0; i < state.workers.size();) {
    if (*state.workers[i].finished) {
      finished.push_back(std::move(state.workers[i]));
      state.workers.erase(state.workers.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  return finished;
}

State& TheState() {
  static State* state = new State;  // lives for the process
  return *state;
}

// Waits for the running workers and joins every thread, without running continuations: at exit, whatever the frame
// loop did, no worker outlives the program's statics (a write still going on would use them as they are destroyed).
void JoinWorkers() {
  State& state = TheState();
  std::vector<Worker> workers;
  {
    std::unique_lock lock(state.mutex);
    state.idle.wait(lock, [&] { return state.running == 0; });
    workers.swap(state.workers);
  }
  for (Worker& worker : workers) worker.thread.join();
}

}  // namespace

void Post(std::function<void()> action) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  state.due.push_back(std::move(action));
}

void Run(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
  // Registered after the statics made before the first task, so it runs before their destructors.
  static const bool joinedAtExit = std::atexit(JoinWorkers) == 0;
  (void)joinedAtExit;
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  ++state.running;
  auto finished = std::make_shared<bool>(false);
  std::thread thread([work = std::move(work), done = std::move(done), finished]() mutable {
    std::exception_ptr error;
    try {
      work();
    } catch (...) {
      error = std::current_exception();
    }
    State& shared = TheState();
    std::lock_guard inner(shared.mutex);
    if (done) {
      shared.due.push_back([done = std::move(done), error] { done(error); });
    } else if (error) {
      shared.due.push_back([error] {
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& failure) {
          Log::Exception(failure);
        }
      });
    }
    --shared.running;
    *finished = true;
    shared.idle.notify_all();
  });
  state.workers.push_back({std::move(thread), std::move(finished)});
}

void Pump() {
  State& state = TheState();
  std::vector<std::function<void()>> due;
  std::vector<Worker> finished;
  {
    std::lock_guard lock(state.mutex);
    due.swap(state.due);
    finished = TakeFinished(state);
  }
  for (Worker& worker : finished) worker.thread.join();
  for (auto& action : due) {
    try {
      action();
    } catch (const std::exception& failure) {
      Log::Exception(failure);
    }
  }
}

void JoinAll() {
  JoinWorkers();
  Pump();
}

int Running() {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  return state.running;
}

}  // namespace Engine::Tasks
