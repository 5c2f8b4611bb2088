/*
 * Gives the listener bases their default behaviour: each callback becomes one engine log line led
 * by its ad unit number. All of them go through Say, directly or by way of the helpers for
 * failures and rewards. An override that does not call its base loses that line.
 */
#include "sdk/publisher/ad_listeners.h"

#include "core/text/number_text.h"
#include "engine/system/log.h"

namespace Halcy {

namespace {

// Adds no separator, so each text brings its own leading space: unit 7 with " onSuccess" gives "7
// onSuccess".
void Say(int32_t adSlot, std::string_view text) { Engine::Log::Message(std::to_string(adSlot) + std::string(text)); }

// The error's name follows directly, with no space: "7 onShowFailedQZAD_ERROR_NO_CACHE".
void SayFailed(int32_t adSlot, QZAdError error) { Say(adSlot, std::string(" onShowFailed") + QZAdErrorName(error)); }

void SayReward(int32_t adSlot, float amount, const std::string& currency) {
  Say(adSlot, " onRewarded: " + Core::FloatToString(amount) + ", " + currency);
}

}  // namespace

// The "(Fetch)" mark tells a finished load from a successful show, which logs plain " onSuccess";
// a failed load and a failed show log the same text.
void QZAdLoadListener::onSuccess() { Say(adSlot, " onSuccess(Fetch)"); }
void QZAdLoadListener::onFailed() { Say(adSlot, " onFailed"); }

// Overrides the virtual declared in this class, not one of the callback interfaces; it carries the
// error code, which onFailed does not.
void QZRewardedVideoAdListener::onShowFailed(QZAdError error) { SayFailed(adSlot, error); }
void QZRewardedVideoAdListener::onReward(float amount, const std::string& currency) {
  SayReward(adSlot, amount, currency);
}
void QZRewardedVideoAdListener::onClick() { Say(adSlot, " onAdsClick"); }
void QZRewardedVideoAdListener::onClose() { Say(adSlot, " onAdsClose"); }
void QZRewardedVideoAdListener::onSuccess() { Say(adSlot, " onSuccess"); }
void QZRewardedVideoAdListener::onFailed() { Say(adSlot, " onFailed"); }

void QZInterstitialAdListener::onShowFailed(QZAdError error) { SayFailed(adSlot, error); }
void QZInterstitialAdListener::onClick() { Say(adSlot, " onAdsClick"); }
void QZInterstitialAdListener::onClose() { Say(adSlot, " onAdsClose"); }
void QZInterstitialAdListener::onSuccess() { Say(adSlot, " onSuccess"); }
void QZInterstitialAdListener::onFailed() { Say(adSlot, " onFailed"); }
void QZInterstitialAdListener::onReward(float amount, const std::string& currency) {
  SayReward(adSlot, amount, currency);
}

// Native callbacks can arrive on the SDK's Java thread; the defaults only read adSlot and log, so
// they need no hand-over to the main thread.
void QZNativeAdListener::onShowFailed(QZAdError error) { SayFailed(adSlot, error); }
void QZNativeAdListener::onShown() { Say(adSlot, " onShown"); }
void QZNativeAdListener::onClick() { Say(adSlot, " onAdsClick"); }
// Native ads log " onClose", where the rewarded, interstitial and splash listeners log "
// onAdsClose"; a log search has to cover both.
void QZNativeAdListener::onClose() { Say(adSlot, " onClose"); }

void QZBannerAdListener::onShowFailed(QZAdError error) { SayFailed(adSlot, error); }
void QZBannerAdListener::onClick() { Say(adSlot, " onAdsClick"); }

void QZSplashAdListener::onShowFailed(QZAdError error) { SayFailed(adSlot, error); }
void QZSplashAdListener::onClick() { Say(adSlot, " onAdsClick"); }
void QZSplashAdListener::onClose() { Say(adSlot, " onAdsClose"); }
void QZSplashAdListener::onSuccess() { Say(adSlot, " onSuccess"); }
void QZSplashAdListener::onFailed() { Say(adSlot, " onFailed"); }

}  // namespace Halcy
