#pragma once

// The ad and analytics facade through which all game code asks for advertisements and records events.
//
// While no ad layer is installed in the program, the calls marked "stand-in" below log what was asked and do nothing
// else; the game runs as if every advertisement was unavailable. Main thread only.

#include <map>
#include <string>
#include <vector>

#include "core/any.h"
#include "core/delegate.h"

class SDKUtil {
 public:
  /// Raised when a fullscreen advertisement starts, and when it ends or fails. Init makes them stop and restart game
  /// time (GameEntity's global scale 0, then 1).
  static inline std::vector<Core::Action> OnAdStart;
  static inline std::vector<Core::Action> OnAdEnd;
  /// Calls each listener of OnAdStart (OnAdEnd) in the order added.
  static void RaiseAdStart();
  static void RaiseAdEnd();
  /// The usage path of every event recorded through Event.
  static inline const std::string PATH = "path_main";

  /// Sets up the facade: game time follows OnAdStart and OnAdEnd, and the banner hides on GameEvent::NoAds. Failures
  /// are logged as "SDK Error \n" and the error's text, never raised. Calling it again adds nothing.
  static void Init();
  /// Records an analytics event with the key and value pairs of `args` (values turned into text); an odd count logs
  /// "Event Args Error" and records nothing. Failures are logged, not raised.
  static void Event(const std::string& eventName, const std::vector<Core::Any>& args = {});
  /// Sets "event" to the event name and, after consent (the raw preference "privacy_policy" is 1), hands the pairs to
  /// the publisher SDK's usage recorder (Halcy::Usage::record); without consent the record is dropped silently.
  static void Record(const std::string& path, const std::string& eventName, std::map<std::string, std::string> pairs);
  /// Stand-in: logs the request and calls onFail.
  static void ShowRewardVideo(const std::string& key, Core::Action onSuccess, Core::Action onFail,
                              Core::Action onNoAds = {});
  static bool IsRewardVideoReady(const std::string& key);
  /// Stand-in: logs the request and calls onClose(false).
  static void ShowIsInterstitial(const std::string& key, Core::Delegate<void(bool)> onClose = {});
  /// Stand-in: log only.
  static void ShowBanner(const std::string& key);
  static void HideBanner(const std::string& key);
  /// The text of a value as the events record it: numbers in the invariant format, booleans "True" or "False",
  /// enumerations by name.
  static std::string Text(const Core::Any& value);
};
