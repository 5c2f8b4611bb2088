#pragma once

// The remote parameters the ad layer reads, each asked again at every call (never cached here): the typed getters of
// the remote A/B layer (mainland::ABTestManager), and raw texts with the default that applies when the publisher's
// server sends none. A call of the SDK that fails is logged and gives the default, so that an ad decision never
// throws. Main thread only.

#include <string>

namespace AdParameters {

/// The parameter's text, or `defaultText` when the SDK has none, answers null, or fails.
std::string Text(const std::string& key, const std::string& defaultText);
/// The text read as a whole decimal number (sign and surrounding blanks allowed); `fallback` when it is not one.
int Int(const std::string& key, const std::string& defaultText, int fallback);

/// Whether the switch-back advertisement may show at all: always.
bool IsSwitchAdOpen();
/// "splash_time_interval", default "0"; 5 for text that is no whole number.
int GetSplashGapTime();
/// "nativefullscreen" is exactly "1": the native popup joins the candidates of fullscreen and rewarded shows.
bool IsNativeBiJia();
/// "native_ad_optimize_0322" is exactly "1": the full variant of the right-image native layout.
bool IsTestNativeAd();
/// "splash_limit_price", default "-1", as a decimal; -1 for text that is no number.
float GetSplashEcpmLimit();
/// "CD_ingame_interstitial", default 120: seconds of the in-game interstitial timer.
int GetInterstitialInterval();
/// "native_ad_0608" is the number 1: the land-area native banner is on.
bool IsShowNativeBottomAds();
/// "native_ad_start" (2), "native_ad_duration" (10 s), "native_ad_interval" (50 s).
int GetNativeStartLevel();
int GetNativeAdDuration();
int GetNativeAdInterval();

}  // namespace AdParameters
