#pragma once

// The game-level ad manager: binds each kind of request to the game's ad unit, puts the interstitial gate in front of
// every interstitial and keeps one interstitial request in flight, places the land-area native banner along the
// bottom edge, and turns the entry point's toast events into toasts (from its first frame on).
//
// Every interstitial request that passes the gate and is not dropped (another one in flight) ends in one call of its
// close action: true for an ad that was shown and closed, which alone is counted by the gate. A dropped request gets
// no call. The service object "RXAdManager" is made on first use and kept for the run. Main thread only.

#include <string>

#include "core/delegate.h"
#include "game/entity/mono_singleton.h"
#include "sdk/publisher/qz_ad_types.h"

class RXAdManager : public MonoSingleton<RXAdManager> {
 public:
  bool mIsInterstitialAdLoading = false;

  void OnStart() override;
  void OnNetworkInvalidToastEvent();
  void OnAdFailedToastEvent();

  /// The common reward unit with the loading dialog; no gate. Done runs reward then close; shown and click never.
  void ShowRewardedAD(const std::string& pm, Core::ActionOf<std::string> shownCallBack,
                      Core::ActionOf<std::string> clickCallBack, Core::ActionOf<std::string> closeCallBack,
                      Core::ActionOf<std::string, std::string> rewardCallBack,
                      Core::ActionOf<std::string, int> failCallBack);
  /// Whether the request went on to the ad layer.
  bool ShowInterstitialAD(const std::string& pm, Core::ActionOf<bool> closeCallBack);
  /// The native view across the full width at the bottom, 1080:210.
  void showNativeAdAtBottom(const std::string& pm, Core::Action onClose);
  void HideNativeAdAtBottom(const std::string& pm);

  void showBannerAD(const std::string&) {}
  void hideBannerAD() {}
  bool isVip() const { return false; }
  bool isFullVip() const { return false; }
  bool IsIAPOverseer() const { return false; }
  bool ShouldShowInterAds() const { return false; }
  bool IsRewardedAdReady() const { return true; }
  bool hasCachedAds(Halcy::ADType) const { return true; }

  REFLECT(RXAdManager);
};
