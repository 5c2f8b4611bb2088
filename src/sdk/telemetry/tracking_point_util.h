#pragma once

// The game's entry for tracking points (see TLog) and exception records. Main thread only.

#include <string>
#include <string_view>

#include "sdk/telemetry/t_log.h"

class TrackingPointUtil {
 public:
  /// TLog::Add with `key` as the event name.
  template <class... Values>
  static void Add(std::string_view path, std::string_view key, const Values&... parameters) {
    TLog::Add(path, key, parameters...);
  }
  /// The record "exception_log" on the path "vessa_exception", with the pairs "condition" and "stack_trace".
  static void RecordException(const std::string& condition, const std::string& stackTrace);
};
