#pragma once

// A developer's test screen, reached from the test tools of a debug run: on start it opens the rating dialog, shows
// a toast and enters the device into the remote diversion "DIV_AM_TEAT_1"; five buttons try the interstitial, the
// rewarded video, the rewarded interstitial, the banner and a purchase. The ad buttons only change the status text and
// write log lines: no advertisement is requested or shown from here. The purchase button pays for `productId` through
// the store and logs the answer ("<id> buy success!" or "<id> buy fail!"). A reported ad load failure shows the
// retry delay of 2^min(6, failures) seconds, but nothing is loaded again. The close button destroys the screen.
// Main thread only.

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/entity/game_entity.h"

class HomeScreen : public GameEntity {
 public:
  Core::Ref<Engine::Button> interstitialButton;
  Core::Ref<Engine::Button> rewardedButton;
  Core::Ref<Engine::Button> rewardedInterstitialButton;
  Core::Ref<Engine::Button> bannerButton;
  Core::Ref<Engine::Button> purchaseButton;
  Core::Ref<Engine::Button> closeButton;
  /// Text or TextMeshLabel: the status line, and the banner button's caption.
  Core::Ref<Engine::Graphic> statusText;
  Core::Ref<Engine::Graphic> bannerText;
  /// The product the purchase test pays for; the game sells nothing under it.
  std::string productId = "debug_test_product";

  void OnStart() override;
  void OnDestroy() override;

  void ShowInterstitial();
  void ShowRewarded();
  void ShowRewardedInterstitial();
  /// The caption says what the next tap would do: "Hide Banner" while the banner counts as shown, else "Show Banner".
  void ToggleBanner();
  void TestPurchase();
  /// Shows "Load failed: <code>\nRetrying in <delay>s...".
  void OnAdLoadFailed(int errorCode);

  std::string Status() const { return status_; }
  bool BannerShown() const { return bannerShown_; }

  REFLECT(HomeScreen);

 private:
  void SetStatus(std::string text);
  void OnPayAnswer(const Zyn::Events::EventArgs& args);

  std::string status_;
  bool bannerShown_ = false;
  bool listening_ = false;
  int failedAttempts_ = 0;
};
