/*
 * Turns the typed load, show, cache and remove calls into calls on the one Ads module behind the
 * wrapper root. A show runs in a fixed order: Stamped makes sure there is a listener, MayShow
 * tests cache and network and reports a failure straight to it, and only then is a ShowGuard built
 * and handed over in several callback roles at once. Each show gets its own guard, so its flags
 * belong to that show alone. Loads are not guarded.
 */
#include "sdk/publisher/kind_ads.h"

#include <atomic>

#include "engine/system/environment.h"
#include "sdk/publisher/halcy.h"

namespace Halcy {

namespace {

::Halcy::Ads& TheAds() { return Halcy::Instance().Ads(); }

// One show's callbacks on their way to the listener: the first close or failure ends the show, and nothing after
// it passes; the ad being on screen and its reward pass once. Callbacks come on the main thread and, for banner and
// native views, on Java threads, hence the atomics.
template <class L>
class ShowGuard final : public Ads::IOnFetchCallback,
                        public Ads::IOnClickCallback,
                        public Ads::IOnCloseCallback,
                        public Ads::IOnShownCallback,
                        public Ads::IOnRewardCallback,
                        public Ads::IOnShowFailedCallback {
 public:
  // The listener must not be null, since the callbacks use it unchecked; the shows below ensure
  // that by calling Stamped first.
  explicit ShowGuard(std::shared_ptr<L> listener) : listener_(std::move(listener)) {}

  // A successful fetch counts as the ad being on screen. If the SDK sends both onSuccess and
  // onShown, the first sets shown_ and reaches the listener, and the second finds it already true
  // and stops.
  void onSuccess() override { onShown(); }
  void onShown() override {
    // The exchange sets the flag and returns its old value in one step, so of two threads arriving
    // together only one goes on.
    if (ended_.load() || shown_.exchange(true)) return;
    // Chosen at compile time by what the listener type offers: onShown if it has one, otherwise
    // onSuccess, otherwise nothing is called.
    if constexpr (requires(L& l) { l.onShown(); }) {
      listener_->onShown();
    } else if constexpr (requires(L& l) { l.onSuccess(); }) {
      listener_->onSuccess();
    }
  }
  // A fetch failure carries no error number, so it gets a fixed error.
  void onFailed() override { Fail(QZAdError::QZAD_ERROR_LOAD_FAIL); }
  // The SDK's number is mapped first: -1 becomes QZAD_ERROR_NO_CACHE, while an unlisted number
  // such as 7 becomes QZAD_ERROR_LOAD_UNKNOWN.
  void onShowFailed(int error) override { Fail(QZAdErrorOf(error)); }
  void onClose() override {
    // For a listener type without onClose the body is empty and ended_ stays false, so a close
    // does not end such a show and later clicks or a failure still pass.
    if constexpr (requires(L& l) { l.onClose(); }) {
      if (!ended_.exchange(true)) listener_->onClose();
    }
  }
  void onClick() override {
    // Clicks have no once-only flag: each one passes until the show has ended.
    if (!ended_.load()) listener_->onClick();
  }
  void onReward(float amount, const std::string& currency) override {
    if constexpr (requires(L& l) { l.onReward(amount, currency); }) {
      // ended_ is tested first, so a reward arriving after the end is dropped and rewarded_ stays
      // unset.
      if (!ended_.load() && !rewarded_.exchange(true)) listener_->onReward(amount, currency);
    }
  }

 private:
  void Fail(QZAdError error) {
    // Shares ended_ with onClose, so when a close and a failure race, whichever exchanges first is
    // the one the listener hears.
    if (!ended_.exchange(true)) listener_->onShowFailed(error);
  }

  // Shared ownership keeps the listener alive for as long as anything still holds the guard, even
  // if the caller has let go of it.
  std::shared_ptr<L> listener_;
  std::atomic<bool> ended_{false};
  std::atomic<bool> shown_{false};
  std::atomic<bool> rewarded_{false};
};

// Returns a listener that is never null. The unit is written into the caller's own object, so a
// listener reused for units 3 and then 5 reads 5 from then on, also in late callbacks of the first
// show.
template <class L>
std::shared_ptr<L> Stamped(std::shared_ptr<L> listener, int32_t adSlot) {
  if (!listener) listener = std::make_shared<L>();
  listener->adSlot = adSlot;
  return listener;
}

// The checks before every show; false when the listener has heard the failure.
template <class L>
bool MayShow(int32_t adSlot, const std::shared_ptr<L>& listener) {
  // The cache is tested before the network, so being offline with nothing loaded reports
  // QZAD_ERROR_NO_CACHE.
  if (!TheAds().HasCache(adSlot)) {
    listener->onShowFailed(QZAdError::QZAD_ERROR_NO_CACHE);
    return false;
  }
  if (!Engine::Environment::IsOnline()) {
    listener->onShowFailed(QZAdError::QZAD_ERROR_NO_NETWORK);
    return false;
  }
  return true;
}

}  // namespace

void RewardAd::loadRewardedVideoAd(int32_t adSlot, std::shared_ptr<QZAdLoadListener> listener) {
  TheAds().Request_With_Callback(adSlot, std::move(listener));
}

void RewardAd::showRewardedVideoAd(int32_t adSlot, std::shared_ptr<QZRewardedVideoAdListener> listener,
                                   const Dictionary* extraInfo) {
  // Has to come before MayShow, which calls the listener without a null check.
  listener = Stamped(std::move(listener), adSlot);
  if (!MayShow(adSlot, listener)) return;
  auto guard = std::make_shared<ShowGuard<QZRewardedVideoAdListener>>(listener);
  // One guard fills all four callback roles, so its flags hold across them: a failed fetch also
  // silences a later click, close or reward.
  TheAds().showAdByReward(adSlot, guard, guard, guard, guard, true, extraInfo);
}

bool RewardAd::hasCache(int32_t adSlot) { return TheAds().HasCache(adSlot); }

void InterstitialAd::loadInterstitialAd(int32_t adSlot, std::shared_ptr<QZAdLoadListener> listener) {
  TheAds().Request_With_Callback(adSlot, std::move(listener));
}

void InterstitialAd::showInterstitialAd(int32_t adSlot, std::shared_ptr<QZInterstitialAdListener> listener,
                                        const Dictionary* extraInfo) {
  listener = Stamped(std::move(listener), adSlot);
  if (!MayShow(adSlot, listener)) return;
  auto guard = std::make_shared<ShowGuard<QZInterstitialAdListener>>(listener);
  TheAds().showAdByInterstitial(adSlot, guard, guard, guard, guard, true, extraInfo);
}

bool InterstitialAd::hasCache(int32_t adSlot) { return TheAds().HasCache(adSlot); }

void NativeAd::loadNativeAd(int32_t adSlot, std::optional<QZSizeModel> size,
                            std::shared_ptr<QZAdLoadListener> listener) {
  // The size goes on to the SDK module as given, including an empty optional.
  TheAds().requestAdsByNative(adSlot, size, Stamped(std::move(listener), adSlot));
}

void NativeAd::showNativeAd(const std::string& uniqueId, int32_t adSlot, const std::string& customLayoutName,
                            float leading, float top, std::optional<QZSizeModel> size,
                            std::shared_ptr<QZNativeAdListener> listener, const Dictionary* extraInfo) {
  listener = Stamped(std::move(listener), adSlot);
  if (!MayShow(adSlot, listener)) return;
  auto guard = std::make_shared<ShowGuard<QZNativeAdListener>>(listener);
  TheAds().showAdsByNative(uniqueId, adSlot, customLayoutName, leading, top, size, guard, guard, guard, extraInfo,
                           guard);
}

void NativeAd::showNativeAdByPopup(int32_t adSlot, const std::string& customLayoutName,
                                   std::shared_ptr<QZNativeAdListener> listener, const Dictionary* extraInfo) {
  listener = Stamped(std::move(listener), adSlot);
  if (!MayShow(adSlot, listener)) return;
  auto guard = std::make_shared<ShowGuard<QZNativeAdListener>>(listener);
  TheAds().showAdsByNativeAsPopup(adSlot, customLayoutName, guard, guard, guard, extraInfo, guard);
}

void NativeAd::removeNativeAd() { TheAds().removeAdsByNative(); }
bool NativeAd::hasCache(int32_t adSlot) { return TheAds().HasCache(adSlot); }

// The size is left unnamed because the request below takes only the unit and the listener.
void BannerAd::loadBannerAd(int32_t adSlot, std::optional<QZSizeModel>, std::shared_ptr<QZAdLoadListener> listener) {
  TheAds().Request_With_Callback(adSlot, Stamped(std::move(listener), adSlot));
}

void BannerAd::showBannerAd(int32_t adSlot, BannerShowType type, std::optional<QZSizeModel> size,
                            std::shared_ptr<QZBannerAdListener> listener, const Dictionary* extraInfo) {
  listener = Stamped(std::move(listener), adSlot);
  if (!MayShow(adSlot, listener)) return;
  auto guard = std::make_shared<ShowGuard<QZBannerAdListener>>(listener);
  // The type travels as its number, so Bottom is sent as 1. One callback role is left null here;
  // the guard fills the other two.
  TheAds().showAdsByBanner(adSlot, static_cast<int32_t>(type), size, nullptr, guard, extraInfo, guard);
}

void BannerAd::removeBannerAd() { TheAds().removeAdsByBanner(); }
bool BannerAd::hasCache(int32_t adSlot) { return TheAds().HasCache(adSlot); }

void LumoraAd::loadLumoraAd(int32_t adSlot, std::shared_ptr<QZAdLoadListener> listener) {
  // Only the null case is handled; a default listener keeps the adSlot it was constructed with.
  if (!listener) listener = std::make_shared<QZAdLoadListener>();
  TheAds().loadLumoraAd(adSlot, std::move(listener));
}

void LumoraAd::destroyLumoraCache(int32_t adSlot) { TheAds().destroyLumoraCache(adSlot); }

}  // namespace Halcy
