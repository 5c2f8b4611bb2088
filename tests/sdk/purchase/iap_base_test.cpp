/*
 * Checks how a purchase reply in JSON becomes an IAPResult, and how the plain store and the editor
 * store announce payments on the event bus. Listeners take the result from the first event
 * argument and collect it in a vector. Both stores answer inside the call, so the vectors are
 * compared directly afterwards without running a frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "runtime/events/event_bus.h"
#include "runtime/runtime_types.h"
#include "sdk/purchase/iap_base.h"
#include "sdk/purchase/iap_editor_base.h"
#include "support/engine_fixture.h"

namespace {

using Zyn::IAP::IAPResult;

struct ResultCase {
  const char* answer;
  int code;
  const char* reason;
};

TEST(IAPResultTest, ReadsTheCodeAndTheReasonOfAFailureOnly) {
  Testing::TestEngine engine;
  // The code is text in the reply. Only a whole number is taken, so 2.5 becomes -1 and is not cut
  // to 2. The reason is dropped for code 0 and is empty when a failure gives none.
  const ResultCase cases[] = {
      {R"({"code":"7","reason":"busy"})", 7, "busy"},
      {R"({"code":"0","reason":"x"})", 0, ""},
      {R"({"code":"3"})", 3, ""},
      {R"({"code":"ok","reason":"odd"})", -1, "odd"},
      {R"({"code":"2.5"})", -1, ""},
  };
  for (const ResultCase& item : cases) {
    SCOPED_TRACE(item.answer);
    const IAPResult result(item.answer);
    EXPECT_EQ(result.Code, item.code);
    EXPECT_EQ(result.Reason, item.reason);
    EXPECT_EQ(result.IsSuccess(), item.code == 0);
  }
  // A missing code, a code that is a bare number and text that is not JSON throw. They do not turn
  // into a failed result, so a caller has to catch them.
  for (const char* unreadable : {R"({"reason":"x"})", R"({"code":7})", "not json"}) {
    EXPECT_ANY_THROW(IAPResult{unreadable}) << unreadable;
  }
  EXPECT_FALSE(IAPResult::Fail().IsSuccess());
}

TEST(IAPBaseTest, ThePlainStorePaysAtOnceAndAnnouncesIt) {
  Testing::TestEngine engine;
  Zyn::Runtime::RegisterTypes();
  std::vector<int> codes;
  using Bus = Zyn::Events::EventBus<Zyn::IAP::IAPPEvent>;
  Bus::Listen(Zyn::IAP::IAPPEvent::OnPayDone, Bus::ArgsAction([&](const Zyn::Events::EventArgs& args) {
                codes.push_back(args.at(0).Get<IAPResult>().Code);
              }));
  Zyn::IAP::IAPBase& store = Zyn::IAP::IAPManager::Instance();
  EXPECT_EQ(&store, &Zyn::IAP::IAPManager::Instance());
  Zyn::SDK::SDKPayInfo info;
  store.Pay(info, {});
  EXPECT_EQ(codes, std::vector<int>{0});
  // A declined reply is announced with its code, while the one after it has no code, raises no
  // event and only leaves a log line. The list therefore grows by 5 alone.
  store.OnPay(R"({"code":"5","reason":"declined"})");
  store.OnPay(R"({"reason":"no code"})");
  EXPECT_EQ(codes, (std::vector<int>{0, 5}));
  EXPECT_NE(engine.LogText().find("Execute fail"), std::string::npos);
  EXPECT_EQ(store.GetChannelName(), "Default");
}

TEST(IAPBaseTest, TheEditorStorePaysAtOnceNamingTheProduct) {
  Testing::TestEngine engine;
  Zyn::Runtime::RegisterTypes();
  std::vector<std::string> products;
  using Bus = Zyn::Events::EventBus<Zyn::IAP::IAPPEvent>;
  // One vector serves all four events, so its order also proves that each call raises its own
  // event, and raises it once.
  for (auto kind : {Zyn::IAP::IAPPEvent::OnPayDone, Zyn::IAP::IAPPEvent::OnPayOnceDone,
                    Zyn::IAP::IAPPEvent::OnSubscribeDone, Zyn::IAP::IAPPEvent::OnRestoreDone}) {
    Bus::Listen(kind, Bus::ArgsAction([&](const Zyn::Events::EventArgs& args) {
                  const IAPResult& result = args.at(0).Get<IAPResult>();
                  EXPECT_TRUE(result.IsSuccess());
                  // The product is read from the JSON that the result keeps. RestorePurchase gets
                  // no pay info, so its entry is an empty string.
                  products.push_back(result.Json->Get("ProductID")->OptString());
                }));
  }
  Engine::SceneObject& object = Engine::SceneObject::Create("Store");
  auto& store = object.AddComponent<Zyn::IAP::IAPEditorBase>();
  Zyn::SDK::SDKPayInfo info;
  info.ProductID = "gems";
  store.Pay(info, {});
  store.PayOnce(info, {});
  store.Subscribe(info, {});
  store.RestorePurchase({});
  EXPECT_EQ(products, (std::vector<std::string>{"gems", "gems", "gems", ""}));
  EXPECT_EQ(Zyn::IAP::IAPManager::PlatformName(), "Without IAP");  // no Java side here
}

}  // namespace
