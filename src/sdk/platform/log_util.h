#pragma once

// The general file logger: info, warning and error lines with switches (see Zyn::SDK::FileLogUtilOf for the logger
// and the shared members). Lines go to files only once EnableLogWriter(true) is called, which nothing in the game
// does; info and warning lines are echoed to the engine log while debug is on, errors always, and nothing at all
// while logging is off. The logger starts, with its writer thread, on first use. Any thread.

#include <string_view>

#include "sdk/platform/file_log_util.h"

namespace quarn {

class LogUtil : public Zyn::SDK::FileLogUtilOf<LogUtil> {
 public:
  static void LogWarn(std::string_view tag, std::string_view msg);
  /// Echoed whatever debug says.
  static void LogError(std::string_view tag, std::string_view msg);

  static void EnableLogWriter(bool flag);
  static void EnableLog(bool flag);
  static void EnableDebug(bool flag);
  /// Ends the writer after its current pass.
  static void ExitThread();

  /// The logger behind these functions.
  using FileLogUtilOf::Logger;
};

}  // namespace quarn

extern template class Zyn::SDK::FileLogUtilOf<quarn::LogUtil>;
