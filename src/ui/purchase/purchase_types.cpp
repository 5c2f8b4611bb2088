/*
 * Connects the purchase code to the rest of the game: it registers the classes and fills two
 * GiftShop hooks. The hooks look up products, display and purchase window when called, so they can
 * be set before any of these exist.
 */
#include "ui/purchase/purchase_types.h"

#include "ads/sdk_util.h"
#include "engine/assets/value_reader.h"
#include "engine/scene/component.h"
#include "sdk/purchase/iap_base.h"
#include "sdk/purchase/iap_editor_base.h"
#include "sdk/purchase/iap_google_play.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_game_gift.h"
#include "ui/purchase/iap_setting.h"
#include "ui/purchase/iap_show.h"
#include "ui/purchase/kw_show_trans.h"
#include "ui/purchase/pellovant_iap_button.h"
#include "ui/purchase/pellovant_iap_countdown.h"
#include "ui/purchase/purchase_fail_callback.h"
#include "ui/purchase/reward_ad_countdown_button.h"
#include "ui/purchase/send_a_message.h"
#include "ui/purchase/ui_iap_box.h"

namespace {

// The display's gift button offers the packages of the products, and opens the gift offer below the display.
void PlugGiftButton() {
  // Translates a package into the GiftPackage that the gift button works with; no product asset or
  // an unknown key gives nullopt.
  GiftShop::FindPackage = [](const std::string& key) -> std::optional<GiftPackage> {
    IAPSetting* products = IAPSetting::Available();
    IAPPackage* package = products ? products->FindPackage(key) : nullptr;
    if (!package) return std::nullopt;
    GiftPackage found;
    // With another condition, or none, limitedTime and levelIndex keep the defaults of
    // GiftPackage.
    if (auto* limit = dynamic_cast<IAPLimitTimeCondition*>(package->Condition.get())) {
      found.limitedTime = true;
      found.levelIndex = limit->LevelIndex;
    }
    // canBuy and bought are copies of the state at this moment; after check has run, call
    // FindPackage again to see a change.
    found.canBuy = package->CanBuy();
    found.bought = package->Bought();
    // Captures a raw pointer owned by the product asset, so check must not be used after that
    // asset is gone.
    found.check = [package] {
      if (package->Condition) package->Condition->Check();
    };
    return found;
  };
  // The key plays no part: whichever package is named, the same UIGiftOffer object below the
  // display opens.
  GiftShop::OpenOffer = [](const std::string& key, int source) {
    (void)key;
    UIGame* game = UIGame::Ins.Get();
    Engine::Transform* offer = game ? game->GetTransform().Find("UIGiftOffer") : nullptr;
    if (!offer) return;
    // Source 1 is recorded as a tap; any other value is recorded as a pop-up.
    SDKUtil::Event(source == 1 ? "limited_offer_click" : "limited_popup_show");
    if (UIIAPBox* box = UIIAPBox::Registered()) {
      box->OpenFunction = 3;
      box->SourceOpenFunction = source;
    }
    offer->Owner().SetActive(true);
  };
}

}  // namespace

void RegisterPurchaseTypes() {
  // Later calls return at once, so the hooks and classes are set up a single time.
  static bool registered = false;
  if (registered) return;
  registered = true;
  PlugGiftButton();
  // Condition, FunctionList and IAPFunctionList point to these two bases, while content names the
  // concrete classes registered below.
  Engine::RegisterPointerBase<IAPCondition>();
  Engine::RegisterPointerBase<IAPFunction>();
  // The result is dropped because the call itself is what makes the class known. A new condition
  // or product class needs its own line here.
  Core::Type::Of<IAPDefaultCondition>();
  Core::Type::Of<IAPLimitTimeCondition>();
  Core::Type::Of<IAPPackage>();
  Core::Type::Of<IAPCoin>();
  Core::Type::Of<IAPDiamond>();
  Core::Type::Of<IAPRemoveAds>();
  Core::Type::Of<IAPTransporter>();
  Core::Type::Of<IAPCarModel>();
  Core::Type::Of<IAPMaxBrush>();
  Core::Type::Of<IAPMaxCapacity>();
  Core::Type::Of<IAPMaxMoveSpeed>();
  Core::Type::Of<IAPSetting>();
  Core::Type::Of<Zyn::IAP::IAPConfig>();
  // Components go through ComponentClasses instead of a bare Type::Of, unlike the plain data
  // classes above.
  Engine::ComponentClasses::Register<Zyn::IAP::IAPBase>();
  Engine::ComponentClasses::Register<Zyn::IAP::IAPAndroidBase>();
  Engine::ComponentClasses::Register<Zyn::IAP::IAPGooglePlay>();
  Engine::ComponentClasses::Register<Zyn::IAP::IAPEditorBase>();
  Engine::ComponentClasses::Register<Zyn::IAP::IAPWindowsBase>();
  Engine::ComponentClasses::Register<Zyn::IAP::IAPiOSBase>();
  Core::Type::Of<Zyn::IAP::IAPInitInfoGooglePlay>();
  Engine::ComponentClasses::Register<UIIAPBox>();
  Engine::ComponentClasses::Register<RewardAdCountdownButton>();
  Engine::ComponentClasses::Register<PellovantIAPButtom>();
  Engine::ComponentClasses::Register<PellovantIAPRestoreButtom>();
  Engine::ComponentClasses::Register<PellovantIAPCountdown>();
  Engine::ComponentClasses::Register<KWShowTrans>();
  Engine::ComponentClasses::Register<PurchaseFailCallback>();
  Engine::ComponentClasses::Register<IAPItemShow>();
  Engine::ComponentClasses::Register<IAPGroupShow>();
  Engine::ComponentClasses::Register<SendAMessage>();
}
