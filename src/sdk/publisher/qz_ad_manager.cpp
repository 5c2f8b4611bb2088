/*
 * Forwards the game's ad calls and keeps no state of its own. Loads and shows go to the class of
 * the ad's kind, where listener defaults, show checks and guards are applied. Removals, view
 * visibility, cache and price queries go directly to the Ads module. A rule for shows therefore
 * belongs in the kind classes, not here.
 */
#include "sdk/publisher/qz_ad_manager.h"

#include "sdk/publisher/halcy.h"

namespace Halcy {

// Creating this object does not create the wrapper. That happens when an operation first reaches
// Halcy::Instance(), so the wrapper's main-thread requirement applies to the first ad call.
QZAdManager& QZAdManager::Instance() {
  static QZAdManager instance;
  return instance;
}

void QZAdManager::loadRewardedVideoAd(int32_t adSlot, std::shared_ptr<QZAdLoadListener> listener) {
  // The listener is moved on, not copied, and may be null; what a null means is left to the kind's
  // class.
  RewardAd::loadRewardedVideoAd(adSlot, std::move(listener));
}
void QZAdManager::showRewardedVideoAd(int32_t adSlot, std::shared_ptr<QZRewardedVideoAdListener> listener,
                                      const Dictionary* extraInfo) {
  // extraInfo is a plain pointer handed on without a copy or a null check; the default argument
  // makes it null.
  RewardAd::showRewardedVideoAd(adSlot, std::move(listener), extraInfo);
}
void QZAdManager::loadInterstitialAd(int32_t adSlot, std::shared_ptr<QZAdLoadListener> listener) {
  InterstitialAd::loadInterstitialAd(adSlot, std::move(listener));
}
void QZAdManager::showInterstitialAd(int32_t adSlot, std::shared_ptr<QZInterstitialAdListener> listener,
                                     const Dictionary* extraInfo) {
  InterstitialAd::showInterstitialAd(adSlot, std::move(listener), extraInfo);
}
void QZAdManager::loadBannerAd(int32_t adSlot, std::optional<QZSizeModel> size,
                               std::shared_ptr<QZAdLoadListener> listener) {
  // The size is accepted to match the native load, but BannerAd drops it.
  BannerAd::loadBannerAd(adSlot, size, std::move(listener));
}
void QZAdManager::showBannerAd(int32_t adSlot, BannerShowType type, std::optional<QZSizeModel> size,
                               std::shared_ptr<QZBannerAdListener> listener, const Dictionary* extraInfo) {
  BannerAd::showBannerAd(adSlot, type, size, std::move(listener), extraInfo);
}
// Makes the same Ads call as BannerAd::removeBannerAd, so the two are interchangeable.
void QZAdManager::removeBannerAd() { Halcy::Instance().Ads().removeAdsByBanner(); }
void QZAdManager::loadNativeAd(int32_t adSlot, std::optional<QZSizeModel> size,
                               std::shared_ptr<QZAdLoadListener> listener) {
  NativeAd::loadNativeAd(adSlot, size, std::move(listener));
}
void QZAdManager::showNativeAd(const std::string& uniqueId, int32_t adSlot, const std::string& customLayoutName,
                               float leading, float top, std::optional<QZSizeModel> size,
                               std::shared_ptr<QZNativeAdListener> listener, const Dictionary* extraInfo) {
  NativeAd::showNativeAd(uniqueId, adSlot, customLayoutName, leading, top, size, std::move(listener), extraInfo);
}
void QZAdManager::showNativeAdByPopup(int32_t adSlot, const std::string& customLayoutName,
                                      std::shared_ptr<QZNativeAdListener> listener, const Dictionary* extraInfo) {
  NativeAd::showNativeAdByPopup(adSlot, customLayoutName, std::move(listener), extraInfo);
}
void QZAdManager::removeNativeAd() { Halcy::Instance().Ads().removeAdsByNative(); }
// The view is named by its uniqueId and not by its unit. Neither this call nor the hidden one
// touches a listener or a show's guard.
void QZAdManager::onNativeAdViewShown(const std::string& uniqueId) {
  Halcy::Instance().Ads().onNativeAdViewShown(uniqueId);
}
void QZAdManager::onNativeAdViewHidden(const std::string& uniqueId) {
  Halcy::Instance().Ads().onNativeAdViewHidden(uniqueId);
}
// The same test that a show makes first. True does not promise a show, because the network is
// tested as well at that moment.
bool QZAdManager::hasCache(int32_t adSlot) { return Halcy::Instance().Ads().HasCache(adSlot); }
int32_t QZAdManager::getHighestEcpmMaterialSpace(const std::vector<int32_t>* units) {
  // The pointer goes on unchecked, so a null list is dealt with by the Ads module.
  return Halcy::Instance().Ads().getHighestEcpmMaterialSpace(units);
}
double QZAdManager::getEcpmWithTu(int32_t adSlot) { return Halcy::Instance().Ads().getEcpmWithTu(adSlot); }
void QZAdManager::loadLumoraAd(int32_t adSlot, std::shared_ptr<QZAdLoadListener> listener) {
  LumoraAd::loadLumoraAd(adSlot, std::move(listener));
}
// Takes the unit that was given to loadLumoraAd; no listener is told.
void QZAdManager::destroyLumoraCache(int32_t adSlot) { LumoraAd::destroyLumoraCache(adSlot); }
bool QZAdManager::allowRequestMaterial(int32_t adSlot) { return Halcy::Instance().Ads().allowRequestMaterial(adSlot); }

}  // namespace Halcy
