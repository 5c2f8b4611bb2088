#pragma once

// The ad and analytics facade through which all game code asks for advertisements and records events.
//
// Game time: a rewarded video stops it (GameEntity's global scale 0) when it is asked, before it loads, and lets it go
// when it closes or fails; a fullscreen ad stops it just before it shows. Time runs again only when no ad holds it. The
// reward (onSuccess) comes when the video closes, whatever the SDK said of the view, and also when asking for the video
// itself fails. Every request ends: a load or show that fails, comes late or answers twice lets play go on.
//
// RemoveAds stops ShowIsInterstitial and the bottom banner only; rewarded videos still play. Init starts, on the
// next frame, the banner, the in-game interstitial timer and the land-area native banner, which run for the whole
// run on the framework's delay host. Failures inside the facade are logged as "SDK Error \n" and the error's text,
// never raised. Main thread only.

#include <map>
#include <string>
#include <vector>

#include "core/any.h"
#include "core/delegate.h"
#include "storage/s_bool.h"

class SDKUtil {
 public:
  /// Raised when a fullscreen or rewarded advertisement is on its way, and when it has ended. Init adds the handlers
  /// that stop and restart game time.
  static inline std::vector<Core::Action> OnAdStart;
  static inline std::vector<Core::Action> OnAdEnd;
  /// Calls each listener of OnAdStart (OnAdEnd) in the order added.
  static void RaiseAdStart();
  static void RaiseAdEnd();
  /// How many ads hold game time now: each OnAdStart holds it, each OnAdEnd lets go of one hold, and game time runs
  /// again only when none is left (an end without a start changes nothing).
  static int GameTimeHolds();
  /// The usage path of every event recorded through Event.
  static inline const std::string PATH = "path_main";
  /// The player removed advertisements (the preference "RemoveAds").
  static Zyn::Data::Persistent::sBool& RemoveAds();
  /// Set by the purchase buttons; nothing in the game raises them.
  static inline Core::ActionOf<std::string> OnIAPSuccess;
  static inline Core::ActionOf<std::string, std::string> OnIAPFail;

  /// The in-game interstitial timer, seconds of engine frame time.
  static inline float AdTimer = 0;
  static inline bool sIsNativeAdDisplaying = false;
  static inline float sNativeAdTicks = 0;
  static inline float sNativeAdLogTicks = 0;
  static inline bool sHasShowBannerOnce = false;

  /// Sets up the facade once a run: game time follows OnAdStart and OnAdEnd, the banner hides on GameEvent::NoAds,
  /// and on the next frame the banner, the interstitial timer and the native banner start.
  static void Init();
  /// Records an analytics event: the player's level, coins, diamonds and upgrade levels, then the key and value
  /// pairs of `args` (values turned into text). An odd count logs "Event Args Error"; a key given twice (also one of
  /// the player's fields) or a missing value is logged as an SDK error; neither records anything.
  static void Event(const std::string& eventName, const std::vector<Core::Any>& args = {});
  /// Sets "event" to the event name and, after consent (the raw preference "privacy_policy" is 1), hands the pairs to
  /// the publisher SDK's usage recorder; without consent the record is dropped silently.
  static void Record(const std::string& path, const std::string& eventName, std::map<std::string, std::string> pairs);
  /// Records "RewardVideo <key> Start", stops game time and asks for the video; onSuccess on close, onFail on
  /// failure, each followed by restarting game time. onNoAds is never used.
  static void ShowRewardVideo(const std::string& key, Core::Action onSuccess, Core::Action onFail,
                              Core::Action onNoAds = {});
  static bool IsRewardVideoReady(const std::string& key);
  /// With the ad-break notice when the local group "ADBreak" is on; onClose hears whether an interstitial was shown
  /// (not at all with RemoveAds, or when the request is dropped because another one is loading).
  static void ShowIsInterstitial(const std::string& key, Core::Delegate<void(bool)> onClose = {});
  /// The SDK settings' prefix of the interstitial keys; empty without the settings asset.
  static std::string InterstitialKey();
  static bool IsInterstitialReady(const std::string& key);
  static void SetInterstitialSpace(int interstitialSpace);
  /// The bottom banner, asked again at every window show; nothing with RemoveAds.
  static void ShowBanner(const std::string& key);
  static void HideBanner(const std::string& key);
  static void NoAdsCallback();
  /// Ticks, on the delay host: the interval is the remote "CD_ingame_interstitial" + 1 s (no timer for 0 or less).
  /// Once due during play in the land area, without the ad-break notice it asks at every frame until one is shown;
  /// with the notice it asks only when the gate passes, and resets the timer as it asks.
  static void StartInterstitialTimer();
  /// The land-area native banner: on when the remote "native_ad_0608" is 1.
  static void StartNativeBannerListener();
  static void Rate();
  static void GetAbTriggerDiversion(const std::string& diversion);
  static std::string GetParamStringValue(const std::string& key, const std::string& defaultValue);
  static void RequestTrackingPermission() {}
  static void Log(const std::string& message);
  /// The text of a value as the events record it: numbers in the invariant format, booleans "True" or "False",
  /// enumerations by name.
  static std::string Text(const Core::Any& value);

  /// One step of the interstitial timer and of the native banner (what the delay host's routines run each frame).
  static void InterstitialTick(float interval);
  static void NativeBannerTick(float duration, float interval);
};
