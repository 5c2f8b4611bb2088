#pragma once

// What every static log class of the SDK wrappers has: a file logger of its own in the data folder (see FileLogger
// for the line, the files and the writer thread), its format constants, info lines and file helpers. `Owner` is the
// log class itself, so that each class gets its own logger, made with its writer thread on first use; making it
// echoes "FilePath: " and the folder. Each log class instantiates its base once, in its own source file. Any thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/system/data_folder.h"
#include "sdk/platform/file_logger.h"

namespace Zyn::SDK {

template <class Owner>
class FileLogUtilOf {
 public:
  static constexpr const char* logFormat = "{0} {1}/{2}: {3}";
  static constexpr const char* dateFormat = "yyyy-MM-dd HH:mm:sss";
  static constexpr int64_t MAXSIZE = FileLogger::MaxKilobytes;

  /// The line "{time} I/{tag}: {msg}", echoed to the engine log while debug is on.
  static void LogInfo(std::string_view tag, std::string_view msg);
  static void PrintLog(std::string_view text);
  /// The folder of the log files (the data folder); also echoes "FilePath: " and the folder.
  static std::string GetFilePath();
  static int64_t GetFileSize(const std::string& fileName) { return FileLogger::GetFileSize(fileName); }
  static std::string CopyToBak(const std::string& fileName) { return FileLogger::CopyToBak(fileName); }

 protected:
  static FileLogger& Logger();
};

template <class Owner>
FileLogger& FileLogUtilOf<Owner>::Logger() {
  static FileLogger logger(Engine::DataFolder::Path() + "/");
  static const bool announced = (logger.PrintLog("FilePath: " + Engine::DataFolder::Path()), true);
  (void)announced;
  return logger;
}

template <class Owner>
void FileLogUtilOf<Owner>::LogInfo(std::string_view tag, std::string_view msg) {
  Logger().Write('I', tag, msg, Logger().debug);
}

template <class Owner>
void FileLogUtilOf<Owner>::PrintLog(std::string_view text) {
  Logger().PrintLog(text);
}

template <class Owner>
std::string FileLogUtilOf<Owner>::GetFilePath() {
  Logger().PrintLog("FilePath: " + Engine::DataFolder::Path());
  return Engine::DataFolder::Path();
}

}  // namespace Zyn::SDK
