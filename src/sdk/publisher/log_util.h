#pragma once

// The publisher SDK wrapper's file logger: info lines only and no switches (see Zyn::SDK::FileLogger for the line,
// the files and the writer thread). Writing to files stays off, so its lines only go to the engine log. It starts,
// with its writer thread, on first use. Any thread: the wrapper logs from the SDK's Java threads too.

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/platform/file_logger.h"

namespace Halcy {

class LogUtil {
 public:
  static constexpr const char* logFormat = "{0} {1}/{2}: {3}";
  static constexpr const char* dateFormat = "yyyy-MM-dd HH:mm:sss";
  static constexpr int64_t MAXSIZE = Zyn::SDK::FileLogger::MaxKilobytes;

  /// The line "{time} I/{tag}: {msg}", to the engine log.
  static void LogInfo(std::string_view tag, std::string_view msg);
  static void PrintLog(std::string_view text);
  /// The folder of the log files (the data folder); also echoes "FilePath: " and the folder.
  static std::string GetFilePath();
  static int64_t GetFileSize(const std::string& fileName) { return Zyn::SDK::FileLogger::GetFileSize(fileName); }
  static std::string CopyToBak(const std::string& fileName) { return Zyn::SDK::FileLogger::CopyToBak(fileName); }

 private:
  static Zyn::SDK::FileLogger& Logger();
};

}  // namespace Halcy
