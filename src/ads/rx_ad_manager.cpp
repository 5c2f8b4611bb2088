/*
 * Turns game requests for rewarded, interstitial and bottom native ads into AdManager calls and
 * adapts the callbacks. Only interstitials pass the InterAdUtils gate first and are counted there
 * when done. One flag keeps a second interstitial from starting until the first has reported done
 * or failed.
 */
#include "ads/rx_ad_manager.h"

#include "ads/ad_config.h"
#include "ads/ad_manager.h"
#include "ads/ad_prompts.h"
#include "ads/inter_ad_utils.h"
#include "core/text/composite_format.h"
#include "core/type_builder.h"
#include "engine/render/screen.h"
#include "engine/system/log.h"

void RXAdManager::OnStart() {
  AdManager& ads = *AdManager::Instance();
  ads.NetworkInvalidToastEvent.push_back(Core::Action(this, &RXAdManager::OnNetworkInvalidToastEvent));
  ads.AdFailedToastEvent.push_back(Core::Action(this, &RXAdManager::OnAdFailedToastEvent));
}

void RXAdManager::OnNetworkInvalidToastEvent() { AdPrompts::ShowToastText("网络异常，请稍后重试~", 3); }

void RXAdManager::OnAdFailedToastEvent() { AdPrompts::ShowToastText("小视频正在赶来的路上，请稍后再试~", 3); }

void RXAdManager::ShowRewardedAD(const std::string& pm, Core::ActionOf<std::string>, Core::ActionOf<std::string>,
                                 Core::ActionOf<std::string> closeCallBack,
                                 Core::ActionOf<std::string, std::string> rewardCallBack,
                                 Core::ActionOf<std::string, int> failCallBack) {
  // The reward is reported before the close. A failure reaches failCallBack alone, and the two
  // unnamed callbacks are never called.
  Core::Action done = [rewardCallBack, closeCallBack] {
    if (rewardCallBack) rewardCallBack("", "");
    if (closeCallBack) closeCallBack("");
  };
  Core::Action failed = [failCallBack] {
    if (failCallBack) failCallBack("", 0);
  };
  AdManager::Instance()->StartRewardAd(AdConfig::TU_Reward_Common, done, failed, true, pm);
}

bool RXAdManager::ShowInterstitialAD(const std::string& pm, Core::ActionOf<bool> closeCallBack) {
  if (!InterAdUtils::ShouldShowInterstitialAd(pm)) {
    if (closeCallBack) closeCallBack(false);
    return false;
  }
  if (mIsInterstitialAdLoading) return false;
  // Set before StartFullscreenAd, so that a callback running inside that call can clear it; set
  // afterwards, it would stay true and refuse later requests.
  mIsInterstitialAdLoading = true;
  Engine::Log::Message("HalcyTuCache stop boss moving for fullscreen ad displaying");
  Core::Ref<RXAdManager> self(this);
  Core::Action done = [self, closeCallBack] {
    Engine::Log::Message("RXAdManager.showInterstitialAD() DoneCallback");
    InterAdUtils::OnInterAdShown();
    if (closeCallBack) closeCallBack(true);
    // A null manager skips only the flag; the count and closeCallBack have already run.
    if (RXAdManager* manager = self.Get()) manager->mIsInterstitialAdLoading = false;
  };
  Core::Action failed = [self, closeCallBack] {
    Engine::Log::Message("RXAdManager.showInterstitialAD() FailCallback");
    // Cleared before closeCallBack, unlike in done, so the callback may request another
    // interstitial at once.
    if (RXAdManager* manager = self.Get()) manager->mIsInterstitialAdLoading = false;
    if (closeCallBack) closeCallBack(false);
  };
  AdManager::Instance()->StartFullscreenAd(AdConfig::TU_FullScreen_Common, {AdType::FullScreen, AdType::Interstitial},
                                           done, failed, false, pm);
  // True means only that the request was started; closeCallBack brings the outcome later.
  return true;
}

void RXAdManager::showNativeAdAtBottom(const std::string& pm, Core::Action onClose) {
  const int w = Engine::Screen::Width();
  const int H = Engine::Screen::Height();
  // Scales a 1080 by 210 strip to the screen width and drops the fraction: width 1000 gives 194.
  // On a 1080 by 1920 screen h is 210 and H - h is 1710.
  const int h = static_cast<int>(static_cast<float>(w) / 1080.0f * 210.0f);
  // The lambda keeps only the pointer, so the pattern must outlive the callback, as string
  // literals do.
  auto logged = [](const char* pattern) {
    return Core::ActionOf<int32_t>([pattern](int32_t tu) { Engine::Log::Message(Core::Format(pattern, tu)); });
  };
  // onClose runs on a close only; a failure is just logged.
  Core::ActionOf<int32_t> closed = [onClose](int32_t tu) {
    Engine::Log::Message(Core::Format("RXAdManager.showNativeAd() onClose {0}", tu));
    if (onClose) onClose();
  };
  AdManager::Instance()->StartInfoFlowAd(AdConfig::TU_Native_Common, pm, AdManager::InfoFlowType::TypeWideSlim, 0,
                                         H - h, w, h, logged("RXAdManager.showNativeAd() OnShow {0}"),
                                         logged("RXAdManager.showNativeAd() onClick {0}"), closed,
                                         logged("RXAdManager.showNativeAd() onFail {0}"), pm);
}

void RXAdManager::HideNativeAdAtBottom(const std::string& pm) {
  // Uses the same unit and pm as showNativeAdAtBottom, so pass the pm given there.
  AdManager::Instance()->HideInfoFlowAd(AdConfig::TU_Native_Common, pm, true);
}

void Describe(Core::TypeBuilder<RXAdManager>& type) {
  type.Name("RXAdManager").Module("Game").Base<Engine::Behaviour>();
}
