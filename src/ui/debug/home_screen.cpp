/*
 * Runs a test screen whose handlers report through one status line. Starting it tries the SDK
 * parts, each failure being logged and passed over, and then binds the buttons. A purchase is
 * answered over the pay event bus and not by the call itself: the first attempt subscribes the
 * screen, and destruction removes that subscription.
 */
#include "ui/debug/home_screen.h"

#include <algorithm>
#include <exception>

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"
#include "runtime/events/event_bus.h"
#include "sdk/publisher/ab_test.h"
#include "sdk/purchase/iap_base.h"
#include "ui/common/pello_sdk.h"
#include "ui/common/rate_manager.h"

namespace {

using PayBus = Zyn::Events::EventBus<Zyn::IAP::IAPPEvent>;

// The label may be either text class, so both casts are tried. An unset label fails both and is
// left alone.
void SetLabel(const Core::Ref<Engine::Graphic>& label, const std::string& text) {
  if (auto* plain = dynamic_cast<Engine::Text*>(label.Get())) plain->SetText(text);
  if (auto* mesh = dynamic_cast<Engine::TextMeshLabel*>(label.Get())) mesh->SetText(text);
}

// Adds a click listener that looks the screen up again at each click and does nothing once it is
// gone. A button that is not set is skipped.
template <class Method>
void Bind(const Core::Ref<Engine::Button>& button, HomeScreen& screen, Method method) {
  if (!button) return;
  const Core::Ref<HomeScreen> self(&screen);
  button->onClick.AddListener([self, method] {
    if (HomeScreen* live = self.Get()) (live->*method)();
  });
}

}  // namespace

void HomeScreen::OnStart() {
  GameEntity::OnStart();
  // The SDK's parts may be missing in a debug run; the screen still opens.
  try {
    // This is the phone's own dialog, so the counts and the waiting time of the template prompt
    // play no part.
    PelloSDK::Rate().Show();
  } catch (const std::exception& error) {
    Engine::Log::Warning(std::string("HomeScreen: no rating dialog: ") + error.what());
  }
  PelloSDK::ShowToastText("Enjoy youself!!!!");
  // A separate block, so that a failed rating dialog does not skip the diversion and neither
  // failure keeps the buttons from being bound.
  try {
    PelloSDK::ABTest().triggerDiversion("DIV_AM_TEAT_1");
  } catch (const std::exception& error) {
    Engine::Log::Warning(std::string("HomeScreen: no diversion: ") + error.what());
  }
  Bind(interstitialButton, *this, &HomeScreen::ShowInterstitial);
  Bind(rewardedButton, *this, &HomeScreen::ShowRewarded);
  Bind(rewardedInterstitialButton, *this, &HomeScreen::ShowRewardedInterstitial);
  Bind(bannerButton, *this, &HomeScreen::ToggleBanner);
  Bind(purchaseButton, *this, &HomeScreen::TestPurchase);
  if (closeButton) {
    const Core::Ref<Engine::SceneObject> object(&Owner());
    closeButton->onClick.AddListener([object] {
      if (Engine::SceneObject* live = object.Get()) Engine::Destroy(*live);
    });
  }
  SetLabel(bannerText, "Show Banner");
}

void HomeScreen::OnDestroy() {
  // Only a screen that has tried a purchase is subscribed. The action is built again from the same
  // object and method; left in place, it would point at a destroyed screen.
  if (listening_) PayBus::Remove(Zyn::IAP::IAPPEvent::OnPayDone, PayBus::ArgsAction(this, &HomeScreen::OnPayAnswer));
  GameEntity::OnDestroy();
}

void HomeScreen::SetStatus(std::string text) {
  // Kept apart from the label, so Status() gives the text even when no label is set.
  status_ = std::move(text);
  SetLabel(statusText, status_);
}

void HomeScreen::ShowInterstitial() {
  Log("pellolog-test.ShowInterstitial");
  SetStatus("Ad not ready");
}

void HomeScreen::ShowRewarded() { SetStatus("Loading..."); }

void HomeScreen::ShowRewardedInterstitial() {
  std::string value = "-";
  try {
    // The dash covers both a value that comes back empty and, through the initial value above, a
    // call that throws; the log line then reads "ABTest: test1 -".
    value = PelloSDK::ABTest().GetParamStringValue("test1", "-").value_or("-");
  } catch (const std::exception& error) {
    Engine::Log::Warning(std::string("HomeScreen: no remote parameters: ") + error.what());
  }
  Log("ABTest: test1 " + value);
  SetStatus("Ad not ready");
}

void HomeScreen::ToggleBanner() {
  bannerShown_ = !bannerShown_;
  SetLabel(bannerText, bannerShown_ ? "Hide Banner" : "Show Banner");
}

void HomeScreen::TestPurchase() {
  // Subscribes once per screen, since a second listener would handle each answer twice, and does
  // so before paying, so that an immediate answer is not missed.
  if (!listening_) {
    PayBus::Listen(Zyn::IAP::IAPPEvent::OnPayDone, PayBus::ArgsAction(this, &HomeScreen::OnPayAnswer));
    listening_ = true;
  }
  SetStatus("Loading...");
  Zyn::SDK::SDKPayInfo info;
  info.ProductID = productId;
  info.ProductName = productId;
  Zyn::IAP::IAPManager::Instance().Pay(info, {});
}

void HomeScreen::OnPayAnswer(const Zyn::Events::EventArgs& args) {
  const auto* result = args.empty() ? nullptr : args[0].TryGet<Zyn::IAP::IAPResult>();
  // An event without a purchase result is ignored and leaves the status as it was.
  if (!result) return;
  // The event supplies only success or failure; the product named is the screen's own field.
  const std::string line = productId + (result->IsSuccess() ? " buy success!" : " buy fail!");
  Log(line);
  SetStatus(line);
}

void HomeScreen::OnAdLoadFailed(int errorCode) {
  // Counted before the delay is worked out: the first failure gives 2 s, the third 8 s, and the
  // sixth and later ones 64 s. The count lasts as long as the screen.
  ++failedAttempts_;
  const int delay = 1 << std::min(6, failedAttempts_);
  SetStatus("Load failed: " + std::to_string(errorCode) + "\nRetrying in " + std::to_string(delay) + "s...");
}

void Describe(Core::TypeBuilder<HomeScreen>& type) {
  type.Name("HomeScreen")
      .Module("Game")
      .Base<GameEntity>()
      .Field("interstitialButton", &HomeScreen::interstitialButton)
      .Field("rewardedButton", &HomeScreen::rewardedButton)
      .Field("rewardedInterstitialButton", &HomeScreen::rewardedInterstitialButton)
      .Field("bannerButton", &HomeScreen::bannerButton)
      .Field("purchaseButton", &HomeScreen::purchaseButton)
      .Field("closeButton", &HomeScreen::closeButton)
      .Field("statusText", &HomeScreen::statusText)
      .Field("bannerText", &HomeScreen::bannerText)
      .Field("productId", &HomeScreen::productId);
}
