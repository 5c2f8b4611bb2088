#pragma once

// The typed ad layer's single entry, which the game's ad code uses: each operation forwards to the class of its kind
// (see kind_ads.h for the show checks, listener defaults and the one end of a show) or to the wrapper's Ads module.
// Main thread only; errors of the Java bridge are not caught.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/publisher/kind_ads.h"

namespace Halcy {

class QZAdManager {
 public:
  static QZAdManager& Instance();

  void loadRewardedVideoAd(int32_t adSlot, std::shared_ptr<QZAdLoadListener> listener);
  void showRewardedVideoAd(int32_t adSlot, std::shared_ptr<QZRewardedVideoAdListener> listener,
                           const Dictionary* extraInfo = nullptr);
  void loadInterstitialAd(int32_t adSlot, std::shared_ptr<QZAdLoadListener> listener);
  void showInterstitialAd(int32_t adSlot, std::shared_ptr<QZInterstitialAdListener> listener,
                          const Dictionary* extraInfo = nullptr);
  void loadBannerAd(int32_t adSlot, std::optional<QZSizeModel> size, std::shared_ptr<QZAdLoadListener> listener);
  void showBannerAd(int32_t adSlot, BannerShowType type, std::optional<QZSizeModel> size,
                    std::shared_ptr<QZBannerAdListener> listener, const Dictionary* extraInfo = nullptr);
  void removeBannerAd();
  void loadNativeAd(int32_t adSlot, std::optional<QZSizeModel> size, std::shared_ptr<QZAdLoadListener> listener);
  void showNativeAd(const std::string& uniqueId, int32_t adSlot, const std::string& customLayoutName, float leading,
                    float top, std::optional<QZSizeModel> size, std::shared_ptr<QZNativeAdListener> listener,
                    const Dictionary* extraInfo = nullptr);
  void showNativeAdByPopup(int32_t adSlot, const std::string& customLayoutName,
                           std::shared_ptr<QZNativeAdListener> listener, const Dictionary* extraInfo = nullptr);
  void removeNativeAd();
  void onNativeAdViewShown(const std::string& uniqueId);
  void onNativeAdViewHidden(const std::string& uniqueId);
  bool hasCache(int32_t adSlot);
  /// The SDK's pick among the units; 0 without a list.
  int32_t getHighestEcpmMaterialSpace(const std::vector<int32_t>* units);
  double getEcpmWithTu(int32_t adSlot);
  void loadLumoraAd(int32_t adSlot, std::shared_ptr<QZAdLoadListener> listener);
  void destroyLumoraCache(int32_t adSlot);
  bool allowRequestMaterial(int32_t adSlot);

 private:
  QZAdManager() = default;
};

}  // namespace Halcy
