#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/java/java_side_fixture.h"
#include "runtime/events/event_bus.h"
#include "runtime/runtime_types.h"
#include "sdk/purchase/iap_google_play.h"
#include "ui/purchase/purchase_types.h"

namespace {

using Zyn::IAP::IAPPEvent;
using Zyn::IAP::IAPResult;
using Bus = Zyn::Events::EventBus<IAPPEvent>;

// The store over the local Java side: the Google Play back-end, its answers and the faults a test asks for.
class StoreStandInTest : public Testing::JavaSideTest {
 protected:
  StoreStandInTest() {
    Zyn::Runtime::RegisterTypes();
    RegisterPurchaseTypes();
    // These five kinds carry an IAPResult as their first argument and share one handler, which
    // notes the kind along with the result. OnInit is only counted.
    for (IAPPEvent kind : {IAPPEvent::OnPayDone, IAPPEvent::OnPayOnceDone, IAPPEvent::OnSubscribeDone,
                           IAPPEvent::OnRestoreDone, IAPPEvent::OnCheckSubscribe}) {
      Bus::Listen(kind, Bus::ArgsAction([this, kind](const Zyn::Events::EventArgs& args) {
                    heard.push_back({kind, args.at(0).Get<IAPResult>()});
                  }));
    }
    Bus::Listen(IAPPEvent::OnInit, Bus::ArgsAction([this](const Zyn::Events::EventArgs&) { ++inits; }));
  }

  // The first call starts the store's initialisation, so a fault meant for init has to be set
  // before it.
  Zyn::IAP::IAPBase& Store() { return Zyn::IAP::IAPManager::Instance(); }

  static Zyn::SDK::SDKPayInfo PayFor(const std::string& product) {
    Zyn::SDK::SDKPayInfo info;
    info.ProductID = product;
    info.ProductName = product;
    return info;
  }

  struct Heard {
    IAPPEvent kind;
    IAPResult result;
  };
  std::vector<Heard> heard;
  int inits = 0;
};

TEST_F(StoreStandInTest, TheDesktopGetsTheGooglePlayStoreWhichInitialisesItself) {
  Zyn::IAP::IAPBase& store = Store();
  EXPECT_NE(dynamic_cast<Zyn::IAP::IAPGooglePlay*>(&store), nullptr);
  EXPECT_EQ(Zyn::IAP::IAPManager::PlatformName(), "GooglePlay");
  // The expected text contains a tab and a full-width colon, so it has to match the log character
  // by character.
  EXPECT_EQ(Logged("Platform : GooglePlay\t Channel ：GooglePlay"), 1) << engine.LogText();
  EXPECT_EQ(java.CountCalls("init("), 1);
  EXPECT_FALSE(store.IsInited);  // the answer comes later, on the main thread
  Run(0.1);
  EXPECT_TRUE(store.IsInited);
  EXPECT_EQ(inits, 1);
  EXPECT_EQ(store.GetChannelID(), 1);
}

// Five requests give five events in the order asked. Only the product bought with PayOnce counts
// as owned: no_ads is reported as subscribed and restored, coins_100 is not.
TEST_F(StoreStandInTest, PaymentsRestoreAndSubscriptionChecksAnswerThroughEvents) {
  Zyn::IAP::IAPBase& store = Store();
  Run(0.1);
  Zyn::SDK::SDKPayInfo coins = PayFor("coins_100");
  Zyn::SDK::SDKPayInfo noAds = PayFor("no_ads");
  store.Pay(coins, {});
  EXPECT_TRUE(heard.empty());  // not inside the call
  EXPECT_EQ(store.CurrentPayInfo.ProductID, "coins_100");
  store.PayOnce(noAds, {});
  store.CheckSubscribe("no_ads");
  store.CheckSubscribe("coins_100");
  store.RestorePurchase({});
  Run(0.1);
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard[0].kind, IAPPEvent::OnPayDone);
  EXPECT_TRUE(heard[0].result.IsSuccess());
  EXPECT_EQ(heard[0].result.Get("ProductID", ""), "coins_100");
  EXPECT_EQ(heard[1].kind, IAPPEvent::OnPayOnceDone);
  EXPECT_EQ(heard[2].result.Get("subscribed", ""), "true");
  EXPECT_EQ(heard[3].result.Get("subscribed", ""), "false");  // a repurchase is not kept
  EXPECT_EQ(heard[4].kind, IAPPEvent::OnRestoreDone);
  EXPECT_EQ(heard[4].result.Get("ProductIDs", ""), "no_ads");
  // The purchase list records both payments, including the repeatable one that a restore leaves
  // out.
  EXPECT_EQ(java.Purchases(), (std::vector<std::string>{"coins_100", "no_ads"}));
  EXPECT_EQ(java.CountCalls("checkSubscribed("), 2);
}

TEST_F(StoreStandInTest, FailuresReachListenersAndNothingIsBought) {
  Zyn::IAP::IAPBase& store = Store();
  Run(0.1);
  Zyn::SDK::SDKPayInfo info = PayFor("gems");
  java.Faults().FailPurchases("pay", 7, "busy", 1);
  store.Pay(info, {});
  java.Faults().WithholdPurchases("subscribe", 1);
  store.Subscribe(info, {});
  java.Faults().ThrowFrom("payOnce", "java.lang.IllegalStateException: store gone", 1);
  store.PayOnce(info, {});  // answered at once, with the Java error as the reason
  java.Faults().SetOffline(true);
  store.Pay(info, {});
  Run(0.1);
  // Four requests give three answers. The payOnce that throws is answered inside the call and so
  // comes first with -1, though it was asked third. The first Pay follows with 7 and the offline
  // one with -3, while the withheld Subscribe stays silent.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].kind, IAPPEvent::OnPayOnceDone);
  EXPECT_EQ(heard[0].result.Code, -1);
  EXPECT_NE(heard[0].result.Reason.find("store gone"), std::string::npos);
  EXPECT_EQ(heard[1].result.Code, 7);
  EXPECT_EQ(heard[1].result.Reason, "busy");
  EXPECT_EQ(heard[2].result.Code, -3);
  EXPECT_TRUE(java.Purchases().empty());
  EXPECT_EQ(Logged("Pay Fail"), 0);  // the handlers announce; they do not judge
}

TEST_F(StoreStandInTest, AFailedInitialisationLeavesTheStoreUninitialised) {
  java.Faults().FailPurchases("init", 3, "no account", 1);
  Zyn::IAP::IAPBase& store = Store();
  Run(0.1);
  EXPECT_FALSE(store.IsInited);
  EXPECT_EQ(inits, 0);
  EXPECT_EQ(Logged("Init Fail ! \t Code : 3\t Reason : no account"), 1) << engine.LogText();
  // Text that cannot be parsed is logged instead of thrown, and the store stays uninitialised.
  store.OnInit("not json");
  EXPECT_EQ(Logged("Init Execute fail"), 1);
  // The code arrives as a string, and "0" means success. An earlier failure does not block it: the
  // store is now initialised and the count goes from 0 to 1.
  store.OnInit(R"({"code":"0"})");
  EXPECT_TRUE(store.IsInited);
  EXPECT_EQ(inits, 1);
}

}  // namespace
