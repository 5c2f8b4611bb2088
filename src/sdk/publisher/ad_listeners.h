#pragma once

// The listener bases that the game's ad code derives from. Each carries `adSlot`, the ad unit it reports on, which
// the ad layer sets before any callback; each base operation only writes one line to the engine log, the unit's
// number followed by the operation's text (" onSuccess", " onAdsClick", " onShowFailedQZAD_ERROR_NO_CACHE", ...).
//
// Threads: load, fetch, click, close and reward callbacks come on the main thread; native and banner shown, click,
// close and show-failed callbacks come on the SDK's Java thread that delivers them, so an override that touches game
// state hands that work to the main thread. A show's listener hears at most one end, its first close or failure
// (see QZAdManager).

#include <cstdint>
#include <string>

#include "sdk/publisher/ads.h"
#include "sdk/publisher/qz_ad_types.h"

namespace Halcy {

class QZAdLoadListener : public Ads::IOnFetchCallback {
 public:
  int32_t adSlot = 0;
  void onSuccess() override;
  void onFailed() override;
};

class QZRewardedVideoAdListener : public Ads::IOnRewardCallback,
                                  public Ads::IOnClickCallback,
                                  public Ads::IOnCloseCallback,
                                  public Ads::IOnFetchCallback {
 public:
  int32_t adSlot = 0;
  virtual void onShowFailed(QZAdError error);
  void onReward(float amount, const std::string& currency) override;
  void onClick() override;
  void onClose() override;
  /// The ad is on screen.
  void onSuccess() override;
  void onFailed() override;
};

class QZInterstitialAdListener : public Ads::IOnClickCallback,
                                 public Ads::IOnCloseCallback,
                                 public Ads::IOnFetchCallback,
                                 public Ads::IOnRewardCallback {
 public:
  int32_t adSlot = 0;
  virtual void onShowFailed(QZAdError error);
  void onClick() override;
  void onClose() override;
  /// The ad is on screen.
  void onSuccess() override;
  void onFailed() override;
  void onReward(float amount, const std::string& currency) override;
};

class QZNativeAdListener : public Ads::IOnClickCallback, public Ads::IOnShownCallback, public Ads::IOnCloseCallback {
 public:
  int32_t adSlot = 0;
  virtual void onShowFailed(QZAdError error);
  void onShown() override;
  void onClick() override;
  void onClose() override;
};

class QZBannerAdListener : public Ads::IOnClickCallback {
 public:
  int32_t adSlot = 0;
  virtual void onShowFailed(QZAdError error);
  void onClick() override;
};

class QZSplashAdListener : public Ads::IOnClickCallback, public Ads::IOnCloseCallback, public Ads::IOnFetchCallback {
 public:
  int32_t adSlot = 0;
  virtual void onShowFailed(QZAdError error);
  void onClick() override;
  void onClose() override;
  void onSuccess() override;
  void onFailed() override;
};

}  // namespace Halcy
