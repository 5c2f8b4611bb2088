#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "engine/system/stack_trace.h"

namespace Engine {

enum class LogKind { Log, Warning, Error, Assert, Exception };

/// "Log", "Warning", "Error", "Assert" or "Exception".
const char* LogKindName(LogKind kind);

/// One message of the log, with the stack of the call that wrote it.
struct LogEntry {
  LogKind kind = LogKind::Log;
  std::string message;
  StackTrace trace;
};

/// The log: entries come from any thread and reach every hook, then standard error.
///
/// Hooks run on the thread that logs, inside the call, one entry at a time across all threads (a lock is held while
/// they run, so a hook must not wait for another thread that may log). A hook may add and remove hooks. What a hook
/// throws is dropped; what it logs goes to standard error only, so a hook never calls itself. After `RemoveHook`
/// returns, the hook is not called again.
///
/// Standard error gets one line per entry, "Warning: ", "Error: ", "Assert: " or "Exception: " before the message of
/// those kinds, and the stack trace under errors, assertions and exceptions.
class Log {
 public:
  using Hook = std::function<void(const LogEntry&)>;
  /// Names an added hook; the default token names none.
  struct HookToken {
    uint64_t id = 0;
  };

  static HookToken AddHook(Hook hook);
  /// Removes the hook; does nothing for a token that names none.
  static void RemoveHook(HookToken token);

  static void Message(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Assert(std::string_view text);
  /// Logs `Core::ToString(error)` with the stack of this call.
  static void Exception(const std::exception& error);
  /// Logs an entry whose trace the caller captured.
  static void Write(LogEntry entry);

  /// Whether entries also go to standard error (they do unless turned off).
  static void SetWritesStandardError(bool writes);
};

}  // namespace Engine
