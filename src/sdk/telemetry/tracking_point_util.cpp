/*
 * Turns an exception's two texts into one TLog record of named pairs.
 */
#include "sdk/telemetry/tracking_point_util.h"

void TrackingPointUtil::RecordException(const std::string& condition, const std::string& stackTrace) {
  TLog::Add("vessa_exception", "exception_log", "condition", condition, "stack_trace", stackTrace);
}
