/*
 * Turns each logged message into an entry with a stack trace and passes it to the hooks, then to
 * standard error. The public calls go through WriteWithTrace to Log::Write and on to Dispatch,
 * which holds one process-wide lock for the whole delivery. Adding and removing hooks takes the
 * same lock, so another thread doing either waits until the entry under way has been delivered.
 */
#include "engine/system/log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/errors.h"

namespace Engine {
namespace {

struct Registered {
  uint64_t id;
  Log::Hook hook;
  bool removed = false;  // a dispatch under way may still hold it
};

struct State {
  // Recursive, since a hook may log or change the hooks on the thread that already holds the lock.
  std::recursive_mutex mutex;
  std::vector<std::shared_ptr<Registered>> hooks;
  uint64_t lastId = 0;
  bool writesStandardError = true;
};

State& TheState() {
  // Never destroyed: entries may be logged while the process exits.
  static State* state = new State;
  return *state;
}

// An entry logged from inside a hook finds this set and skips the hooks, so its line reaches
// standard error before that of the entry the hook was handling.
thread_local bool insideHook = false;

void WriteStandardError(const LogEntry& entry) {
  std::string line;
  if (entry.kind != LogKind::Log) line.append(LogKindName(entry.kind)).append(": ");
  line.append(entry.message).append("\n");
  if (entry.kind == LogKind::Error || entry.kind == LogKind::Assert || entry.kind == LogKind::Exception) {
    line.append(entry.trace.Text());
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void Dispatch(const LogEntry& entry) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  if (!insideHook) {
    // A copy, so that a hook may add or remove hooks; one removed meanwhile is skipped.
    const auto hooks = state.hooks;
    insideHook = true;
    for (const auto& registered : hooks) {
      if (registered->removed) continue;
      try {
        registered->hook(entry);
      } catch (...) {
        // Logging about it could call the same hook again.
      }
    }
    insideHook = false;
  }
  if (state.writesStandardError) WriteStandardError(entry);
}

// The trace leaves out this function and the public one that called it.
[[gnu::noinline]] void WriteWithTrace(LogKind kind, std::string_view text) {
  // The count of two holds only while neither this function nor its public callers are inlined;
  // otherwise a frame of the real caller would be lost.
  Log::Write({kind, std::string(text), StackTrace::Capture(2)});
}

}  // namespace

const char* LogKindName(LogKind kind) {
  switch (kind) {
    case LogKind::Log: return "Log";
    case LogKind::Warning: return "Warning";
    case LogKind::Error: return "Error";
    case LogKind::Assert: return "Assert";
    case LogKind::Exception: return "Exception";
  }
  return "Log";
}

Log::HookToken Log::AddHook(Hook hook) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  // Ids start at 1, so the default token with id 0 matches no hook.
  const uint64_t id = ++state.lastId;
  state.hooks.push_back(std::make_shared<Registered>(Registered{id, std::move(hook)}));
  return {id};
}

void Log::RemoveHook(HookToken token) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  for (auto it = state.hooks.begin(); it != state.hooks.end(); ++it) {
    if ((*it)->id != token.id) continue;
    (*it)->removed = true;
    state.hooks.erase(it);
    return;
  }
}

[[gnu::noinline]] void Log::Message(std::string_view text) { WriteWithTrace(LogKind::Log, text); }
[[gnu::noinline]] void Log::Warning(std::string_view text) { WriteWithTrace(LogKind::Warning, text); }
[[gnu::noinline]] void Log::Error(std::string_view text) { WriteWithTrace(LogKind::Error, text); }
[[gnu::noinline]] void Log::Assert(std::string_view text) { WriteWithTrace(LogKind::Assert, text); }
[[gnu::noinline]] void Log::Exception(const std::exception& error) {
  WriteWithTrace(LogKind::Exception, Core::ToString(error));
}

void Log::Write(LogEntry entry) { Dispatch(entry); }

void Log::SetWritesStandardError(bool writes) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  state.writesStandardError = writes;
}

}  // namespace Engine
