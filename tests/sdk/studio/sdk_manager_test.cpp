/*
 * Checks the studio SDK back end in two forms. The base one, created by SDKManager::Instance(),
 * pays without any SDK. The Android one sends its calls to a Java class registered by the fixture,
 * and its replies return as messages addressed to the scene object named SDKManager. The tests
 * between them pin down the JSON of the payment and player records and the order in which setting
 * assets are looked up. Asset lookups go to a content folder inside the test engine's data folder,
 * except in the test that switches to the shipped content.
 */
#include "sdk/studio/sdk_manager.h"

#include <gtest/gtest.h>

#include <regex>

#include "ads/framework/ad_framework_manager.h"
#include "ads/framework/ad_setting.h"
#include "ads/sdk_setting.h"
#include "desktop/java/java_side_fixture.h"
#include "engine/assets/resources.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"
#include "game/game_types.h"
#include "sdk/studio/sdk_android_base.h"
#include "sdk/studio/sdk_debug.h"
#include "sdk/studio/sdk_info.h"
#include "sdk/studio/sdk_setting.h"
#include "support/paths.h"

namespace Zyn::SDK {
namespace {

class SDKManagerTest : public Testing::JavaSideTest {
 protected:
  // Runs before each test body, so no setting is looked up before the root points to the test's
  // own content folder.
  SDKManagerTest() {
    RegisterGameTypes();
    Engine::Resources::SetRoot(engine.DataFolder().Path() + "/content");
  }
};

TEST_F(SDKManagerTest, TheBaseBackEndStartsWithoutSdkAndPaysAtOnce) {
  SDKBase& backEnd = SDKManager::Instance();
  // The second request must return the same object, and the init line below is logged once
  // although Instance ran twice.
  EXPECT_EQ(&SDKManager::Instance(), &backEnd);
  EXPECT_EQ(backEnd.Owner().name, "SDKManager");
  EXPECT_EQ(Logged("<color=green>[SDK]</color>\tSDKManager Init"), 1);
  EXPECT_EQ(Logged("Platform : Without SDK\t Channel \uFF1ADefault"), 1);
  EXPECT_FALSE(backEnd.IsInited) << "no init report comes";
  EXPECT_EQ(backEnd.GetLoginID(), "0_");
  EXPECT_TRUE(backEnd.IsNetworkConnected());
  Engine::Environment::SetOnline(false);
  EXPECT_FALSE(backEnd.IsNetworkConnected());

  SDKPayInfo info;
  info.ProductName = "Gems";
  // The amount is in hundredths of the price, so 650 is logged as a PriceCNY of 6.5.
  info.Amount = 650;
  std::vector<bool> paid;
  backEnd.Pay(info, Core::ActionOf<bool>([&paid](bool result) { paid.push_back(result); }));
  EXPECT_EQ(paid, std::vector<bool>{true}) << "before Pay returns";
  EXPECT_EQ(Logged("\tPay {\"PriceCNY\":6.5"), 1);

  // The callback given to Pay is kept after its first use, so a later reply reaches it again. Code
  // 3 adds a false, while the unquoted 0 does not parse and adds nothing.
  backEnd.OnPay(R"({"code":"3","reason":"cancel"})");
  backEnd.OnPay(R"({"code":0})");
  EXPECT_EQ(paid, (std::vector<bool>{true, false})) << "a reply that does not parse calls nothing";
  backEnd.UserID = "u";
  // Logout leaves the ID without a value, which is not the same as an empty string.
  backEnd.Logout();
  EXPECT_FALSE(backEnd.UserID.has_value());
}

// The studio SDK's settings and the game's ad position keys are two classes of one name: with the shipped content each
// finds an asset of its own class, and the studio SDK and the generic ad framework start.
TEST_F(SDKManagerTest, BothSettingsClassesOfOneNameStartFromTheShippedContent) {
  // Replaces the root that the fixture set, before anything has been looked up.
  Engine::Resources::SetRoot(Testing::SourcePath("content"));
  EXPECT_NO_THROW(SDKManager::Instance());
  const SDKSetting* studio = SDKSetting::Ins();
  ASSERT_NE(studio, nullptr);
  // Compares the type objects by address, so an asset of the other class with the same name would
  // not pass.
  EXPECT_EQ(&studio->GetType(), &Core::Type::Of<SDKSetting>());
  EXPECT_FALSE(studio->DebugMode);
  // The leading colons select the global class. Without them the name would mean the one in
  // Zyn::SDK.
  EXPECT_EQ(::SDKSetting::Ins().BannerKey, "banner_bottom");
  EXPECT_FALSE(::SDKSetting::Ins().RvTypeKeyDic().empty());
  EXPECT_NO_THROW(AD::ADManager::Init());
  EXPECT_NE(AD::ADSetting::Ins(), nullptr);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(SDKManagerTest, APaymentRecordWritesItsPriceAndFields) {
  SDKPayInfo info;
  // The ID starts with the date and time of the test's clock, followed by groups of three and five
  // digits. Those digits vary, so only their shape is checked.
  EXPECT_TRUE(std::regex_match(info.RequestID, std::regex(R"(2026-03-01-09-00-00-\d{3}-\d{5})"))) << info.RequestID;
  EXPECT_EQ(info.ServerID, "0");
  EXPECT_EQ(info.ServerName, "Default");
  info.RequestID = "r";
  info.Amount = 650;
  info.ProductName = "Gems";
  info.PayType = SDKPayType::AliPay;
  EXPECT_FLOAT_EQ(info.PriceCNY(), 6.5f);
  // The fraction of the price is dropped before the coefficient of 10 is applied: 6.5 counts as 6
  // and gives 60, not 65.
  EXPECT_EQ(info.Currency(), 60);
  // Compared as one exact string, so the names, the order and the number format of the fields are
  // all fixed. A missing UserID is written as null and PayType as its number. ProductDesc was
  // never set and takes the product name.
  EXPECT_EQ(info.ToJson(),
            R"({"PriceCNY":6.5,"Currency":60,"ExchangeCoefficient":10,"RequestID":"r","UserID":null,"UserName":"",)"
            R"("UserLevel":1,"PartyName":"","ServerID":"0","ServerName":"Default","CompanyName":"Zyn Studio",)"
            R"("Mark":"","ProductID":"","ProductName":"Gems","ProductDesc":"Gems","PayType":100,"VipLevel":0,)"
            R"("Amount":650,"Balance":0})");
  // ToJson is not a pure read: the description it fills in remains in the record.
  EXPECT_EQ(info.ProductDesc, "Gems") << "stays filled";
  const auto player = SDKPlayerInfo::Get();
  ASSERT_TRUE(player);
  // The expected prefix is 42 characters long. The fields after it are left unchecked.
  EXPECT_EQ(player->ToJson().substr(0, 42), R"({"UserID":null,"UserName":"","UserLevel":1)");
}

TEST_F(SDKManagerTest, SettingsAreLookedUpForDebugThenAndroidThenPlain) {
  const auto& folder = engine.DataFolder();
  // This asset holds the DebugMode switch that decides whether the Debug folder is consulted, so
  // it cannot be looked up there itself. The copy written under Debug exists to prove that it is
  // ignored.
  folder.Write("content/Setting/SDKSetting.yaml",
               "class: Zyn.SDK.SDKSetting\nDebugMode: true\nPackageName: com.sweep\n");
  folder.Write("content/Setting/Debug/SDKSetting.yaml", "class: Zyn.SDK.SDKSetting\nPackageName: debug\n");
  folder.Write("content/Setting/Debug/ShareSetting.yaml", "class: ShareSetting\nShareTitle: debug\n");
  folder.Write("content/Setting/Android/ShareSetting.yaml", "class: ShareSetting\nShareTitle: android\n");
  EXPECT_EQ(SDKSetting::Ins()->PackageName, "com.sweep") << "never looked up under Debug";
  EXPECT_EQ(SDKSetting::Ins()->AppMarketUrl(), "market://details?id=com.sweep");
  EXPECT_EQ(ShareSetting::Ins()->ShareTitle, "debug");
  // Changes the loaded asset in memory, not the file. ShareSetting was already loaded from Debug
  // and is kept, so only the Reload makes it search again, this time finding the Android copy.
  SDKSetting::Ins()->DebugMode = false;
  ShareSetting::Reload();
  EXPECT_EQ(ShareSetting::Ins()->ShareTitle, "android");
  EXPECT_EQ(SDKSetting::Ins(), SDKSetting::Ins()) << "the loaded asset itself, kept";
}

// The studio's Java SDK, as a test double: it records the calls and answers the queries.
class SDKAndroidBaseTest : public SDKManagerTest {
 protected:
  // Builds the Java class first and adds the component last, so the class can be found whenever
  // the component asks for it. The handlers write to calls through the captured fixture.
  SDKAndroidBaseTest() {
    auto type = std::make_shared<Engine::Java::Class>(SDKGlobal::DefaultSDKPackageName);
    // The class stores the getInstance handler below. Capturing the shared pointer there would
    // make the class own itself and never be freed.
    std::weak_ptr<Engine::Java::Class> weak = type;
    for (const char* name : {"init", "checkUpdate", "logout", "showFloatWindow", "exitGame"}) {
      type->Method(name, {}, [this, name](Engine::Java::Object*, Engine::Java::Arguments) {
        calls.push_back(name);
        return Core::Any();
      });
    }
    for (const char* name : {"login", "pay", "pushPlayerInfo"}) {
      // Declared with one string parameter. The argument is recorded after the method name, so a
      // login for acc reads as login acc.
      type->Method(name, {&Core::Type::Of<std::string>()},
                   [this, name](Engine::Java::Object*, Engine::Java::Arguments args) {
                     calls.push_back(std::string(name) + " " + args[0].Get<std::string>());
                     return Core::Any();
                   });
    }
    type->Method("getDeviceID", {}, [this](Engine::Java::Object*, Engine::Java::Arguments) {
      calls.push_back("getDeviceID");
      return Core::Any(std::string("device-1"));
    });
    type->Method("getChannelID", {},
                 [](Engine::Java::Object*, Engine::Java::Arguments) { return Core::Any(int32_t(7)); });
    type->StaticMethod("getInstance", {}, [weak](Engine::Java::Object*, Engine::Java::Arguments) {
      return Core::Any(weak.lock()->New());
    });
    Engine::Java::Bridge::Register(type);
    // The name matters: messages from Java find their receiver by it, and the tests send to
    // SDKManager.
    Engine::SceneObject& object = Engine::SceneObject::Create("SDKManager");
    android = &object.AddComponent<SDKAndroidBase>();
  }
  std::vector<std::string> calls;
  // Not owned; the component belongs to its scene object.
  SDKAndroidBase* android = nullptr;
};

TEST_F(SDKAndroidBaseTest, CallsGoToJavaAndRepliesArriveAsMessages) {
  std::vector<std::string> heard;
  android->Init(Core::ActionOf<bool>([&heard](bool ok) { heard.push_back(ok ? "init ok" : "init failed"); }));
  android->Login("acc", Core::ActionOf<bool>([&heard](bool ok) { heard.push_back(ok ? "login ok" : "login failed"); }));
  // Both calls have reached Java before any reply has been sent.
  EXPECT_EQ(calls, (std::vector<std::string>{"init", "login acc"}));

  java.SendMessage("SDKManager", "OnInit", R"({"code":"0"})");
  // Four login replies give three callbacks. An empty playerID is a failure, a missing one is only
  // logged, p1 succeeds and code 5 fails. The same callback serves them all, so it must outlive
  // its first reply.
  java.SendMessage("SDKManager", "OnLogin", R"({"code":"0","playerID":""})");
  java.SendMessage("SDKManager", "OnLogin", R"({"code":"0"})");
  java.SendMessage("SDKManager", "OnLogin", R"({"code":"0","playerID":"p1"})");
  java.SendMessage("SDKManager", "OnLogin", R"({"code":"5","reason":"no"})");
  // The messages take effect when a frame runs, so nothing is checked before this.
  engine.Frames(1);
  EXPECT_TRUE(android->IsInited);
  EXPECT_EQ(heard, (std::vector<std::string>{"init ok", "login failed", "login ok", "login failed"}));
  EXPECT_EQ(Logged("Login SDK Fail ! plsyrtID is null !"), 1);
  EXPECT_EQ(Logged("Login Execute fail ! "), 1) << "a reply without playerID";

  EXPECT_EQ(android->GetDeviceID(), "device-1");
  EXPECT_EQ(android->GetDeviceID(), "device-1");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "getDeviceID"), 1) << "kept in UserID";
  EXPECT_EQ(android->GetChannelID(), 7);

  android->PushPlayerInfo(nullptr);
  EXPECT_EQ(Logged("PushPlayerInfo "), 1);
  EXPECT_EQ(calls.back(), "getDeviceID") << "no record, no call";
  android->UserID = "u";
  // Switching the account drops the user and logs in again with an empty account, which is why the
  // recorded call ends in a blank.
  android->OnSwitchAccount(R"({"code":"0"})");
  EXPECT_FALSE(android->UserID.has_value());
  EXPECT_EQ(calls.back(), "login ");
  // Kept for the end, because the application is quitting from here on.
  android->OnInit(R"({"code":"9","reason":"x"})");
  EXPECT_TRUE(Engine::Application::IsQuitting()) << "a failed init quits";
}

}  // namespace
}  // namespace Zyn::SDK
