/*
 * Hands work to the engine's task runner and wraps the caller's callback so that it fires only
 * when no error came back.
 */
#include "storage/background.h"

#include "core/errors.h"
#include "engine/system/log.h"
#include "engine/system/worker_tasks.h"

namespace Zyn::Data::Persistent::Detail {

void RunInBackground(std::function<void()> work, std::function<void()> onDone) {
  // Checked before anything is queued, so `work` never starts without a callback.
  if (!onDone) throw Core::ArgumentNullError("Value cannot be null.", "onDone");
  Engine::Tasks::Run(std::move(work), [onDone = std::move(onDone)](std::exception_ptr error) {
    if (!error) {
      onDone();
      return;
    }
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& failure) {
      Engine::Log::Exception(failure);
    }
  });
}

}  // namespace Zyn::Data::Persistent::Detail
