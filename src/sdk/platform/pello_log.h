#pragma once

// The SDK facade's levelled log: "{time} - Pello/{tag}: {message}" to the engine's log as a message, a warning or an
// error. The game runs as on the phone, where every line is written while the logs are enabled; the level is kept for
// the checks an editor run would make. Main thread only.

#include <string>
#include <string_view>

namespace Pellovant {

enum class PelloLogLevel { ERROR = 0, WARNING = 1, DEBUG = 2 };

class PelloLog {
 public:
  static constexpr const char* TAG = "Pello";
  static inline PelloLogLevel _logLevel = PelloLogLevel::WARNING;

  /// Keeps the level and enables the logs.
  static void Initialize(PelloLogLevel level);
  static void Log(std::string_view tag, std::string_view message);
  static void LogW(std::string_view tag, std::string_view message);
  static void LogE(std::string_view tag, std::string_view message);
  /// The local date and time now (MM/dd/yyyy HH:mm:ss), " - ", TAG, "/", the tag, ": " and the message.
  static std::string Format(std::string_view tag, std::string_view message);

  static void EnableLogs() { enabled_ = true; }
  static void DisableLogs() { enabled_ = false; }
  static bool IsLogsEnabled() { return enabled_; }

 private:
  static inline bool enabled_ = true;
};

}  // namespace Pellovant
