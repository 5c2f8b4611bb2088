#pragma once

// The typed ad layer, one class per kind of ad, over the wrapper's Ads module. All on the main thread.
//
// Every show first checks, on the caller's thread: without a loaded ad for the unit the listener hears
// onShowFailed(QZAD_ERROR_NO_CACHE) at once, and without network onShowFailed(QZAD_ERROR_NO_NETWORK); no Java call
// is made then. A missing listener is replaced by a new base listener of the kind (which only logs), and the unit is
// written into the listener's adSlot before anything else. Then the show goes to the SDK with the listener behind a
// guard that passes on one end of the show, its first close or failure, and nothing after it: a failure that the SDK
// reports during a show (its fetch callback's onFailed, or a banner or native view's show failure) reaches the
// listener as onShowFailed, QZAD_ERROR_LOAD_FAIL for the former and the SDK's error for the latter; a second close or
// failure is dropped.
//
// Loads of rewarded and interstitial ads pass the given listener as it is (no default, no unit written); banner and
// native loads default and stamp it; the house-ad load defaults it without stamping.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/publisher/ad_listeners.h"
#include "sdk/publisher/ads.h"

namespace Halcy {

class RewardAd {
 public:
  static void loadRewardedVideoAd(int32_t adSlot, std::shared_ptr<QZAdLoadListener> listener);
  /// Shown with `record` true and the extra information; the listener is the fetch, click, close and reward callback.
  static void showRewardedVideoAd(int32_t adSlot, std::shared_ptr<QZRewardedVideoAdListener> listener,
                                  const Dictionary* extraInfo);
  static bool hasCache(int32_t adSlot);
};

class InterstitialAd {
 public:
  static void loadInterstitialAd(int32_t adSlot, std::shared_ptr<QZAdLoadListener> listener);
  static void showInterstitialAd(int32_t adSlot, std::shared_ptr<QZInterstitialAdListener> listener,
                                 const Dictionary* extraInfo);
  static bool hasCache(int32_t adSlot);
};

class NativeAd {
 public:
  static void loadNativeAd(int32_t adSlot, std::optional<QZSizeModel> size, std::shared_ptr<QZAdLoadListener> listener);
  /// `leading` is the view's left edge.
  static void showNativeAd(const std::string& uniqueId, int32_t adSlot, const std::string& customLayoutName,
                           float leading, float top, std::optional<QZSizeModel> size,
                           std::shared_ptr<QZNativeAdListener> listener, const Dictionary* extraInfo);
  static void showNativeAdByPopup(int32_t adSlot, const std::string& customLayoutName,
                                  std::shared_ptr<QZNativeAdListener> listener, const Dictionary* extraInfo);
  static void removeNativeAd();
  static bool hasCache(int32_t adSlot);
};

class BannerAd {
 public:
  /// The size plays no part in banner calls.
  static void loadBannerAd(int32_t adSlot, std::optional<QZSizeModel> size, std::shared_ptr<QZAdLoadListener> listener);
  /// The listener hears clicks and show failures; a banner has no shown and no close callback.
  static void showBannerAd(int32_t adSlot, BannerShowType type, std::optional<QZSizeModel> size,
                           std::shared_ptr<QZBannerAdListener> listener, const Dictionary* extraInfo);
  static void removeBannerAd();
  static bool hasCache(int32_t adSlot);
};

class LumoraAd {
 public:
  static void loadLumoraAd(int32_t adSlot, std::shared_ptr<QZAdLoadListener> listener);
  static void destroyLumoraCache(int32_t adSlot);
};

}  // namespace Halcy
