/*
 * All three levels end in the same engine call, so warnings and errors differ from plain entries
 * only by the colour of the title and by the IsDebug switch.
 */
#include "sdk/analytics/analysis_debug.h"

#include <string>

#include "engine/system/log.h"

namespace Zyn::Analysis::AnalysisDebug {

bool IsDebug = true;

void Log(std::string_view msg) { Engine::Log::Message("<color=green>[Analysis]</color>\t" + std::string(msg)); }

void Warning(std::string_view msg) {
  if (IsDebug) Engine::Log::Message("<color=yellow>[Analysis]</color>\t" + std::string(msg));
}

void Error(std::string_view msg) {
  if (IsDebug) Engine::Log::Message("<color=red>[Analysis]</color>\t" + std::string(msg));
}

}  // namespace Zyn::Analysis::AnalysisDebug
