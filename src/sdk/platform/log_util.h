#pragma once

// The general file logger: info, warning and error lines with switches (see Zyn::SDK::FileLogger for the line, the
// files and the writer thread). Lines go to files only once EnableLogWriter(true) is called, which nothing in the game
// does; info and warning lines are echoed to the engine log while debug is on, errors always, and nothing at all
// while logging is off. The logger starts, with its writer thread, on first use. Any thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/platform/file_logger.h"

namespace quarn {

class LogUtil {
 public:
  static constexpr const char* logFormat = "{0} {1}/{2}: {3}";
  static constexpr const char* dateFormat = "yyyy-MM-dd HH:mm:sss";
  static constexpr int64_t MAXSIZE = Zyn::SDK::FileLogger::MaxKilobytes;

  static void LogInfo(std::string_view tag, std::string_view msg);
  static void LogWarn(std::string_view tag, std::string_view msg);
  /// Echoed whatever debug says.
  static void LogError(std::string_view tag, std::string_view msg);
  static void PrintLog(std::string_view text);

  static void EnableLogWriter(bool flag);
  static void EnableLog(bool flag);
  static void EnableDebug(bool flag);
  /// Ends the writer after its current pass.
  static void ExitThread();

  /// The folder of the log files (the data folder); also echoes "FilePath: " and the folder.
  static std::string GetFilePath();
  static int64_t GetFileSize(const std::string& fileName) { return Zyn::SDK::FileLogger::GetFileSize(fileName); }
  static std::string CopyToBak(const std::string& fileName) { return Zyn::SDK::FileLogger::CopyToBak(fileName); }

  /// The logger behind these functions.
  static Zyn::SDK::FileLogger& Logger();
};

}  // namespace quarn
