#include "sdk/platform/log_util.h"

#include "engine/system/data_folder.h"

namespace quarn {

Zyn::SDK::FileLogger& LogUtil::Logger() {
  static Zyn::SDK::FileLogger logger(Engine::DataFolder::Path() + "/");
  static const bool announced = (logger.PrintLog("FilePath: " + Engine::DataFolder::Path()), true);
  (void)announced;
  return logger;
}

std::string LogUtil::GetFilePath() {
  Logger().PrintLog("FilePath: " + Engine::DataFolder::Path());
  return Engine::DataFolder::Path();
}

void LogUtil::LogInfo(std::string_view tag, std::string_view msg) { Logger().Write('I', tag, msg, Logger().debug); }
void LogUtil::LogWarn(std::string_view tag, std::string_view msg) { Logger().Write('W', tag, msg, Logger().debug); }
void LogUtil::LogError(std::string_view tag, std::string_view msg) { Logger().Write('E', tag, msg, true); }
void LogUtil::PrintLog(std::string_view text) { Logger().PrintLog(text); }
void LogUtil::EnableLogWriter(bool flag) { Logger().enableLog2File = flag; }
void LogUtil::EnableLog(bool flag) { Logger().enableLog = flag; }
void LogUtil::EnableDebug(bool flag) { Logger().debug = flag; }
void LogUtil::ExitThread() { Logger().ExitThread(); }

}  // namespace quarn
