#include "sdk/telemetry/t_log.h"

#include <map>

#include "ads/sdk_util.h"
#include "engine/system/log.h"

namespace TLog {

void Add(const std::string& path, const std::string& eventValue, const std::vector<Core::Any>& parameters) {
  if (parameters.size() % 2 != 0) {
    Engine::Log::Error("TLog.Add() parameters count should be even!");
    return;
  }
  std::map<std::string, std::string> pairs;
  for (size_t i = 0; i + 1 < parameters.size(); i += 2) {
    pairs[parameters[i].Get<std::string>()] = SDKUtil::Text(parameters[i + 1]);
  }
  SDKUtil::Record(path, eventValue, std::move(pairs));
}

}  // namespace TLog
