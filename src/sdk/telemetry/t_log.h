#pragma once

// Tracking points: one usage record for the publisher SDK, made of a path (the record's channel), an event name and
// pairs of keys and values, given inline: TLog::Add("path_login", "play_game_time", "time", 300, "date", date).
// Keys must be text; values are written in their invariant text form (numbers in decimal, flags "True" or "False").
// The pairs go to the facade's SDKUtil::Record, which adds "event" with the event name and hands the record to the
// SDK only once the player has consented (the raw preference "privacy_policy" is 1). Main thread only.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/any.h"
#include "core/text/format_arg.h"

class TLog {
 public:
  /// An odd number of values logs the error "TLog.Add() parameters count should be even!" and records nothing. A key
  /// that is not text (InvalidCastError), a missing value (ArgumentNullError) or a key given twice (DuplicateKeyError)
  /// fails the call.
  template <class... Values>
  static void Add(std::string_view path, std::string_view eventValue, const Values&... parameters) {
    const std::array<Core::FormatArg, sizeof...(Values)> list{Core::FormatArg(parameters)...};
    AddAll(path, eventValue, list);
  }
  static void AddAll(std::string_view path, std::string_view eventValue, std::span<const Core::FormatArg> parameters);
  /// The same with the values in a list; enumerations are written by member name.
  static void Add(std::string_view path, std::string_view eventValue, const std::vector<Core::Any>& parameters);
};
