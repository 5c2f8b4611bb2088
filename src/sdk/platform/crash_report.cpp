#include "sdk/platform/crash_report.h"

#include <string>

#include "engine/system/log.h"

namespace CrashReport {

namespace {
int reported = 0;
}  // namespace

void Exception(const std::exception& error, std::string_view context) {
  ++reported;
  Engine::Log::Error(std::string(context) + ": " + error.what());
}

int Reported() { return reported; }

}  // namespace CrashReport
