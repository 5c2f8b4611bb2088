#pragma once

// Work off the main thread. A task runs on a worker; what it hands back continues on the main thread, in the frame
// loop's event phase, in the order the tasks finished. Threads are joined before the program exits: `JoinAll` waits
// for every task that was started, then runs the continuations that are left; and when the program exits without it
// (a test, a tool), an exit handler registered by the first task waits for the running ones and joins them.

#include <exception>
#include <functional>

namespace Engine::Tasks {

/// Runs `work` on a worker thread. When it ends, `done` runs on the main thread with the error `work` raised, or null.
/// Nothing that `work` touches may be a scene object: it may only read and write what it owns.
void Run(std::function<void()> work, std::function<void(std::exception_ptr)> done = {});

/// Posts an action to run on the main thread at the next event phase (from any thread).
void Post(std::function<void()> action);

/// Runs the continuations and posted actions that are due; the frame loop calls it once a turn. What one throws is
/// logged, and the rest still run.
void Pump();

/// Waits for every started task, then pumps. Called at exit; safe to call again.
void JoinAll();

/// How many tasks are running now.
int Running();

}  // namespace Engine::Tasks
