/*
 * Handles SIGINT and SIGTERM by setting one process-wide atomic flag, which is never cleared again
 * and which `QuitRequested` reads back.
 */
#include "engine/system/signals.h"

#include <signal.h>

#include <atomic>
#include <mutex>

namespace Engine {
namespace {

std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the handler may only touch lock-free atomics");

void OnSignal(int number) {
  if (quitRequested.exchange(true)) {
    // Only async-signal-safe calls here.
    signal(number, SIG_DFL);
    // The signal is blocked while its own handler runs, so the raised one takes its default action
    // once the handler returns.
    raise(number);
  }
}

}  // namespace

void Signals::Install() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
  });
}

bool Signals::QuitRequested() { return quitRequested.load(); }

}  // namespace Engine
