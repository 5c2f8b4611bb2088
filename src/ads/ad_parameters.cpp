#include "ads/ad_parameters.h"

#include <exception>

#include "core/text/number_text.h"
#include "engine/system/log.h"
#include "sdk/publisher/halcy.h"

namespace AdParameters {

std::string Text(const std::string& key, const std::string& defaultText) {
  try {
    std::optional<std::string> value = Halcy::Halcy::Instance().ABTest().GetParamStringValue(key, defaultText);
    return value ? *value : defaultText;
  } catch (const std::exception& error) {
    Engine::Log::Error("HalcyTuCache remote parameter " + key + " failed: " + error.what());
    return defaultText;
  }
}

int Int(const std::string& key, const std::string& defaultText, int fallback) {
  const std::optional<int32_t> value = Core::TryParseInt<int32_t>(Text(key, defaultText));
  return value ? *value : fallback;
}

bool IsSwitchAdOpen() { return true; }
int GetSplashGapTime() { return Int("splash_time_interval", "0", 5); }
bool IsNativeBiJia() { return Text("nativefullscreen", "0") == "1"; }
bool IsTestNativeAd() { return Text("native_ad_optimize_0322", "0") == "1"; }

float GetSplashEcpmLimit() {
  const std::optional<float> value = Core::TryParseFloat(Text("splash_limit_price", "-1"));
  return value ? *value : -1.0f;
}

int GetInterstitialInterval() { return Int("CD_ingame_interstitial", "120", 120); }
bool IsShowNativeBottomAds() { return Int("native_ad_0608", "0", 0) == 1; }
int GetNativeStartLevel() { return Int("native_ad_start", "2", 2); }
int GetNativeAdDuration() { return Int("native_ad_duration", "10", 10); }
int GetNativeAdInterval() { return Int("native_ad_interval", "50", 50); }

}  // namespace AdParameters
