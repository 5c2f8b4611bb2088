#pragma once

// Tracking points: one usage record for the publisher SDK, made of a path (the record's channel), an event name and
// pairs of keys and values, given inline: TLog::Add("path_login", "play_game_time", "time", 300, "date", date).
// Keys must be text; values are written in their invariant text form (numbers in decimal, flags "True" or "False").
// The record holds the pairs and "event" with the event name, and reaches the SDK only once the player has consented
// (the raw preference "privacy_policy" is 1). Main thread only.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/text/format_arg.h"
#include "sdk/publisher/utility.h"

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

  /// The record step of the ad and analytics facade: sets "event" in `pairs` to the event name (replacing a pair of
  /// that key) and, after consent, hands the record to the SDK's usage recorder. Without consent the record is
  /// dropped silently.
  static void Record(const std::string& path, const std::string& eventName, Halcy::Dictionary& pairs);
};
