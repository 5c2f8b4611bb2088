/*
 * Reads advertising settings from the remote A/B layer and puts a default in place of a read that
 * throws a standard exception. Text and Int take the key from the caller; the named getters go
 * through Ask, except IsSwitchAdOpen. Nothing is cached here, so each call asks the layer again.
 */
#include "ads/ad_parameters.h"

#include <exception>

#include "core/text/number_text.h"
#include "engine/system/log.h"
#include "sdk/abtest/mainland_ab_test_manager.h"
#include "sdk/publisher/halcy.h"

namespace AdParameters {

std::string Text(const std::string& key, const std::string& defaultText) {
  try {
    std::optional<std::string> value = Halcy::Halcy::Instance().ABTest().GetParamStringValue(key, defaultText);
    return value ? *value : defaultText;
  } catch (const std::exception& error) {
    Engine::Log::Warning("HalcyTuCache remote parameter " + key + " failed: " + error.what());
    return defaultText;
  }
}

// `fallback` counts only when the text does not parse: with defaultText "30" and fallback 5, a
// failed read gives 30, but a remote "abc" gives 5.
int Int(const std::string& key, const std::string& defaultText, int fallback) {
  const std::optional<int32_t> value = Core::TryParseInt<int32_t>(Text(key, defaultText));
  return value ? *value : fallback;
}

namespace {

// One getter of the remote A/B layer; a failure of the Java side gives the getter's default.
template <class T, class F>
T Ask(const char* key, T fallback, F getter) {
  // `key` serves only the log line; the getter decides what is read, so the two must be kept
  // matching by hand.
  try {
    return getter(mainland::ABTestManager::Instance());
  } catch (const std::exception& error) {
    Engine::Log::Warning(std::string("HalcyTuCache remote parameter ") + key + " failed: " + error.what());
    return fallback;
  }
}

}  // namespace

// Calls the layer directly, so an exception thrown there reaches the caller.
bool IsSwitchAdOpen() { return mainland::ABTestManager::Instance().IsSwitchAdOpen(); }
int GetSplashGapTime() {
  return Ask("splash_time_interval", 0, [](mainland::ABTestManager& ab) { return ab.GetSplashGapTime(); });
}
bool IsNativeBiJia() {
  return Ask("nativefullscreen", false, [](mainland::ABTestManager& ab) { return ab.IsNativeBiJia(); });
}
bool IsTestNativeAd() {
  return Ask("native_ad_optimize_0322", false, [](mainland::ABTestManager& ab) { return ab.IsTestNativeAd(); });
}
float GetSplashEcpmLimit() {
  // The float literal fixes T as float; a plain -1 would make it int and cut a limit of 2.7 to 2.
  return Ask("splash_limit_price", -1.0f, [](mainland::ABTestManager& ab) { return ab.GetSplashEcpmLimit(); });
}
int GetInterstitialInterval() {
  return Ask("CD_ingame_interstitial", 120, [](mainland::ABTestManager& ab) { return ab.GetInterstitialInterval(); });
}
bool IsShowNativeBottomAds() {
  return Ask("native_ad_0608", false, [](mainland::ABTestManager& ab) { return ab.IsShowNativeBottomAds(); });
}
int GetNativeStartLevel() {
  return Ask("native_ad_start", 2, [](mainland::ABTestManager& ab) { return ab.GetNativeStartLevel(); });
}
int GetNativeAdDuration() {
  return Ask("native_ad_duration", 10, [](mainland::ABTestManager& ab) { return ab.GetNativeAdDuration(); });
}
int GetNativeAdInterval() {
  return Ask("native_ad_interval", 50, [](mainland::ABTestManager& ab) { return ab.GetNativeAdInterval(); });
}

}  // namespace AdParameters
