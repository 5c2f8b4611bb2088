#pragma once

// The threads of the stand-in Java side, as the phone has them: a work thread (the SDK's single-thread executor), the
// UI thread (runOnUiThread and posted runnables) and a callback thread (where the SDK answers, often after a while).
//
// Each lane runs its tasks one at a time, in the order of their due times and, at equal times, of posting. A task may
// be posted with a delay, in seconds of the lanes' clock. Threaded, each lane is a thread of its own and the clock is
// the monotonic one; hand-pumped (for tests), nothing runs until `Pump`, which runs every task that comes due, across
// all lanes in due order, on the calling thread, with the clock set to each task's due time while it runs.
//
// What a task throws is logged as an error and the lane goes on. `Stop` joins the threads; tasks still queued are
// dropped, and later posts are ignored. Every member may be called from any thread.
//
// A fork of the process waits until every threaded lane has started and sits idle in its wait, with the lanes' lock
// held, so that no lane is inside the allocator or a task while the child is made: the child then finds every lock
// free. The child has none of the lanes' threads; what it posts is kept but never runs, and it must leave with _exit.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Desktop::Java {

enum class Lane { Work, Ui, Callback };

/// "work", "UI" or "callback".
const char* LaneName(Lane lane);

class JavaThreads {
 public:
  explicit JavaThreads(bool threaded);
  ~JavaThreads();
  JavaThreads(const JavaThreads&) = delete;
  JavaThreads& operator=(const JavaThreads&) = delete;

  bool IsThreaded() const { return threaded_; }
  void Post(Lane lane, std::function<void()> task, double delaySeconds = 0);
  /// Seconds since the lanes were made (hand-pumped: the pumped clock).
  double Now() const;
  /// Hand-pumped only (InvalidOperationError otherwise): moves the clock on by `seconds` and runs what comes due.
  void Pump(double seconds = 0);
  /// Whether a task is queued or running.
  bool Busy() const;
  void Stop();

  /// The lane whose task the calling thread is running, if any.
  static std::optional<Lane> Current();

 private:
  struct Task {
    double due;
    uint64_t order;
    std::function<void()> run;
  };
  struct Queue {
    std::vector<Task> tasks;  // a heap on (due, order)
    std::condition_variable wake;
    std::thread thread;
    bool started = false;  // the thread has taken the lock once
    bool running = false;
  };

  static bool Later(const Task& a, const Task& b);
  void Loop(Lane lane);
  void RunTask(Lane lane, Task& task);
  double ClockNow() const;
  bool Idle() const;  // with mutex_ held: every thread started and none running a task

  static void BeforeFork();
  static void AfterFork();

  const bool threaded_;
  const std::chrono::steady_clock::time_point start_;
  mutable std::mutex mutex_;
  std::condition_variable idle_;
  Queue queues_[3];
  uint64_t posted_ = 0;
  double pumped_ = 0;  // the hand-pumped clock
  bool stopped_ = false;
  bool forking_ = false;  // a fork is being made: the lanes start no task
};

}  // namespace Desktop::Java
