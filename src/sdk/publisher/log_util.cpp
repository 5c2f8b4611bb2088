#include "sdk/publisher/log_util.h"

#include "engine/system/data_folder.h"

namespace Halcy {

Zyn::SDK::FileLogger& LogUtil::Logger() {
  static Zyn::SDK::FileLogger logger(Engine::DataFolder::Path() + "/");
  static const bool announced = (logger.PrintLog("FilePath: " + Engine::DataFolder::Path()), true);
  (void)announced;
  return logger;
}

void LogUtil::LogInfo(std::string_view tag, std::string_view msg) { Logger().Write('I', tag, msg, Logger().debug); }
void LogUtil::PrintLog(std::string_view text) { Logger().PrintLog(text); }

std::string LogUtil::GetFilePath() {
  Logger().PrintLog("FilePath: " + Engine::DataFolder::Path());
  return Engine::DataFolder::Path();
}

}  // namespace Halcy
