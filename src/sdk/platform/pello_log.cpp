/*
 * Builds one line format and sends it to the engine log at three severities. The enabled flag
 * alone decides whether a line is written; the level that Initialize stores filters nothing here.
 */
#include "sdk/platform/pello_log.h"

#include "core/text/composite_format.h"
#include "core/time/date_time.h"
#include "engine/system/log.h"

namespace Pellovant {

void PelloLog::Initialize(PelloLogLevel level) {
  _logLevel = level;
  EnableLogs();
}

std::string PelloLog::Format(std::string_view tag, std::string_view message) {
  // Tag "Ads" and message "ready" end the line with "Pello/Ads: ready", after the time and " - ".
  return Core::Format("{0} - {1}/{2}: {3}", Core::DateTime::Now().ToString(), TAG, tag, message);
}

void PelloLog::Log(std::string_view tag, std::string_view message) {
  if (IsLogsEnabled()) Engine::Log::Message(Format(tag, message));
}

void PelloLog::LogW(std::string_view tag, std::string_view message) {
  if (IsLogsEnabled()) Engine::Log::Warning(Format(tag, message));
}

void PelloLog::LogE(std::string_view tag, std::string_view message) {
  if (IsLogsEnabled()) Engine::Log::Error(Format(tag, message));
}

}  // namespace Pellovant
