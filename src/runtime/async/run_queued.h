#pragma once

// Running a batch of actions that other threads queued for the main thread.

#include <exception>
#include <vector>

#include "core/delegate.h"
#include "engine/system/log.h"

namespace Zyn::Async {

/// Runs the actions in queue order, skipping empty ones. A failure is logged and the rest still run. The caller takes
/// the batch out of its queue first and runs it outside its lock, so that a worker that queues meanwhile does not
/// wait, and what an action queues waits for the next batch.
inline void RunQueued(const std::vector<Core::Action>& batch) {
  for (const Core::Action& action : batch) {
    if (!action) continue;
    try {
      action();
    } catch (const std::exception& error) {
      Engine::Log::Exception(error);
    } catch (...) {
      Engine::Log::Error("a queued action threw something that is not an error");
    }
  }
}

}  // namespace Zyn::Async
