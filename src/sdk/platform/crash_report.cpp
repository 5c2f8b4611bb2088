/*
 * Turns each report into one error entry of the engine log and counts it; both entry points raise
 * the same plain counter, which has no lock.
 */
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

void Report(std::string_view title, std::string_view message, std::string_view stack) {
  ++reported;
  std::string line = std::string(title) + ": " + std::string(message);
  // With an empty stack the entry ends after the message, with no trailing line break.
  if (!stack.empty()) line += "\n" + std::string(stack);
  Engine::Log::Error(line);
}

int Reported() { return reported; }

}  // namespace CrashReport
