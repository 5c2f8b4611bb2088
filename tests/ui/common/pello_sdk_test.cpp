// Toasts, the loading dialog, the language tables and the rating prompt, with the shipped templates and table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/java/stand_in.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"
#include "engine/system/preferences.h"
#include "engine/ui/rect_transform.h"
#include "game/game_types.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "ui/common/language_manager.h"
#include "ui/common/localization.h"
#include "ui/common/localization_text.h"
#include "ui/common/pello_consts.h"
#include "ui/common/pello_sdk.h"
#include "ui/common/pello_toast.h"
#include "ui/common/rate_behaviour.h"
#include "ui/common/rate_manager.h"

namespace {

using Engine::SceneObject;

// Registers the runtime's and the game's types and points the resources at the source tree's
// content, so the shipped templates can be loaded by name. The engine is a member, so it exists
// before the constructor's body runs.
class PelloSDKTest : public testing::Test {
 protected:
  PelloSDKTest() {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    Engine::Resources::SetRoot(Testing::SourcePath("content"));
  }

  // Looks at the root objects of the active scene and not at their children; the toasts and
  // dialogs searched for here are roots. Copies made from a template carry "(Clone)" after its
  // name.
  static std::vector<SceneObject*> Named(const std::string& name) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : Engine::SceneManager::ActiveScene().RootObjects()) {
      if (root->name == name) found.push_back(root);
    }
    return found;
  }

  Testing::TestEngine engine;
};

TEST_F(PelloSDKTest, ToastsStackUpAndGoAfterTheirTime) {
  // The first toast has a time of 1 second, the second takes the default.
  PelloSDK::ShowToastText("网络连接失败，请检查你的网络！", 1);
  PelloSDK::ShowToastText("观看视频成功！");
  engine.Frames(1);
  const std::vector<SceneObject*> toasts = Named("PelloToast(Clone)");
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_EQ(toasts[0]->GetComponent<PelloToast>()->textLab->GetText(), "网络连接失败，请检查你的网络！");
  // After 1.1 seconds the first toast is gone and the one with the default time remains; 2 seconds
  // later that one is gone as well.
  engine.Seconds(1.1);
  EXPECT_EQ(Named("PelloToast(Clone)").size(), 1u);
  engine.Seconds(2);
  EXPECT_TRUE(Named("PelloToast(Clone)").empty());
  // A key without a row of the game's table is its own text.
  PelloSDK::ShowToast("签到成功！", 1);
  engine.Frames(1);
  ASSERT_EQ(Named("PelloToast(Clone)").size(), 1u);
  EXPECT_EQ(Named("PelloToast(Clone)")[0]->GetComponent<PelloToast>()->textLab->GetText(), "签到成功！");
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(PelloSDKTest, ThereIsAtMostOneLoadingDialog) {
  // Hiding with no dialog open must do nothing.
  PelloSDK::HideLoading();
  PelloSDK::ShowLoading();
  SceneObject* first = PelloSDK::LoadingDialog.Get();
  ASSERT_NE(first, nullptr);
  // A second call while the dialog is open keeps the same object; it is neither replaced nor
  // counted, so a single HideLoading closes it.
  PelloSDK::ShowLoading();
  engine.Frames(1);
  EXPECT_EQ(PelloSDK::LoadingDialog.Get(), first);
  EXPECT_EQ(Named("LoadingDialog(Clone)").size(), 1u);
  PelloSDK::HideLoading();
  // The second hide comes before a frame has run, when the dialog may still be awaiting its
  // removal, and must be harmless too.
  PelloSDK::HideLoading();
  engine.Frames(1);
  EXPECT_TRUE(Named("LoadingDialog(Clone)").empty());
  // The static reference reads as empty once the dialog is gone, which lets the next ShowLoading
  // create a new one.
  EXPECT_FALSE(PelloSDK::LoadingDialog);
  PelloSDK::ShowLoading();
  engine.Frames(1);
  EXPECT_EQ(Named("LoadingDialog(Clone)").size(), 1u);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(PelloSDKTest, SystemTextsFollowTheDeviceLanguageAndGameKeysStandForThemselves) {
  const LanguageManager& language = LanguageManager::Instance();
  struct Case {
    SystemLanguage device;
    const char* submit;
  };
  // French and Japanese have their own text. Italian and English give the same text as Chinese,
  // which is the fallback here.
  for (const Case& c : {Case{SystemLanguage::Chinese, "提交"}, Case{SystemLanguage::French, "Envoyer"},
                        Case{SystemLanguage::Japanese, "送信"}, Case{SystemLanguage::Italian, "提交"},
                        Case{SystemLanguage::English, "提交"}}) {
    DeviceLanguage::Set(c.device);
    EXPECT_EQ(language.GetSystemString("submit"), c.submit) << int(c.device);
  }
  DeviceLanguage::Set(SystemLanguage::Chinese);
  for (const char* key : {"rate_click_star", "rate_enjoy", "rate_thx_feedback"}) {
    // An unknown key comes back unchanged, so a text that differs from its key proves that the
    // table has a row for it.
    EXPECT_NE(language.GetSystemString(key), key);
  }
  EXPECT_EQ(language.GetSystemString("no_such_key"), "no_such_key");
  EXPECT_EQ(language.GetString("升级"), "升级");
  // Game strings are their own keys, and asking for a language does not change that.
  EXPECT_EQ(language.GetStringOf("升级", "fr"), "升级");

  // Asks one row directly by language code, past the device language. An upper-case code is
  // accepted, and English gives the Chinese text here too.
  const auto row = language._systemLanguage.at("submit");
  struct Code {
    const char* code;
    const char* text;
  };
  for (const Code& c : {Code{"fr", "Envoyer"}, Code{"de", "Senden"}, Code{"EN", "提交"}, Code{"zh", "提交"}}) {
    EXPECT_EQ(row->GetLanguageOf(c.code), c.text) << c.code;
  }

  // A Localization label keeps the text it was authored with.
  SceneObject& label = SceneObject::CreateWith<Engine::RectTransform>("Label");
  label.AddComponent<Engine::TextMeshLabel>().SetText("以后再说");
  label.AddComponent<Localization>();
  engine.Frames(2);
  EXPECT_EQ(label.GetComponent<Engine::TextMeshLabel>()->GetText(), "以后再说");
  // A key label shows its key's text once enabled, unless localizing is off.
  for (bool localize : {true, false}) {
    SceneObject& keyed = SceneObject::CreateWith<Engine::RectTransform>("Keyed");
    // Inactive while the key and the switch are set, because the text is exchanged when the label
    // is enabled.
    keyed.SetActive(false);
    auto& text = keyed.AddComponent<Pellovant::LocalizationText>();
    text.SetText("旧文字");
    text.KeyString = "升级";
    text.IsOpenLocalize = localize;
    keyed.SetActive(true);
    // The qualified call reads the text held by the base label, past anything the derived class
    // may put in its place.
    EXPECT_EQ(text.TextMeshLabel::GetText(), localize ? "升级" : "旧文字");
  }
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

class RateTest : public PelloSDKTest {
 protected:
  RateTest() { Engine::Preferences::SetInt("privacy_policy", 1); }

  // Asks for the prompt and returns the new dialog, or null if none was due. Counting the dialogs
  // before the call tells a new one from one still in the scene. The callback raises *closed when
  // a dialog closes, but also when none is shown, so the caller's variable must outlive the
  // dialog.
  RateBehaviour* Open(int* closed) {
    const size_t before = Named("Rate(Clone)").size();
    RateManager::Instance().Show([closed] { ++*closed; }, 1);
    engine.Frames(1);
    const std::vector<SceneObject*> dialogs = Named("Rate(Clone)");
    return dialogs.size() > before ? dialogs.back()->GetComponent<RateBehaviour>() : nullptr;
  }
  // Moves the stored time of the last "later" back, as if that much time had passed since.
  static void Pass(int64_t seconds) {
    const char* key = Pellovant::Consts::RATE_PREFSKEY_TIMESTAMP;
    // Without a stored time there is nothing to move back.
    if (!Engine::Preferences::HasKey(key)) return;
    const int64_t stored = std::stoll(Engine::Preferences::GetString(key));
    Engine::Preferences::SetString(key, std::to_string(stored - seconds));
  }
  // Turns each rate_show record into "record action star", in the order they were written, and
  // leaves out records of other kinds. An empty field still leaves its blank.
  std::vector<std::string> Records() const {
    std::vector<std::string> lines;
    for (const auto& record : java.UsageRecords()) {
      if (record.path != "rate_show") continue;
      lines.push_back(record.Value("record") + " " + record.Value("action") + " " + record.Value("star"));
    }
    return lines;
  }

  Desktop::Java::StandIn& java = Desktop::Java::StandIn::Install({.threaded = false});
};

TEST_F(RateTest, ThePromptComesTwiceByLaterADayApartAndNeverAfterASubmit) {
  int closed = 0;
  RateBehaviour* rate = Open(&closed);
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->tipText->GetText(), "点击星星为我们评分吧！");
  EXPECT_TRUE(rate->usText->Owner().ActiveSelf());
  EXPECT_FALSE(rate->submitButton->Interactable());
  // Without a star chosen, a submit does nothing, even when it is called past the disabled button:
  // the count stays 0.
  rate->OnSubmitButton();
  EXPECT_EQ(Engine::Preferences::GetInt(Pellovant::Consts::RATE_PREFSKEY_SUBMIT_COUNT), 0);
  rate->OnLaterButton();
  rate->Close();
  engine.Frames(1);
  EXPECT_EQ(closed, 1);

  // Put off: not due again within a day.
  Pass(86000);
  EXPECT_EQ(Open(&closed), nullptr);
  EXPECT_EQ(closed, 2);
  Pass(400);
  rate = Open(&closed);
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->tipText->GetText(), "玩得开心吗？给个好评吧！");
  EXPECT_FALSE(rate->usText->Owner().ActiveSelf());
  rate->OnLightStar(3);
  EXPECT_TRUE(rate->submitButton->Interactable());
  // Stars are counted from 1 but stored from 0, so OnLightStar(3) lights the indexes 0 to 2.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rate->stars[size_t(i)]->Sprite(), i < 3 ? rate->selectSprite : rate->unSelectSprite) << i;
  }
  // Fewer than five stars: hidden, thanked, closed two seconds later.
  rate->OnSubmitButton();
  EXPECT_FALSE(rate->Owner().ActiveSelf());
  // The dialog is hidden at once but closes 2 seconds later: at 1.5 seconds the callback has not
  // run, at 2.1 it has.
  engine.Seconds(1.5);
  EXPECT_EQ(closed, 2);
  engine.Seconds(0.6);
  EXPECT_EQ(closed, 3);
  EXPECT_FALSE(Named("PelloToast(Clone)").empty());

  // Ten days would be enough after a "later", but a submit ends the prompt for good.
  Pass(10 * 86400);
  EXPECT_FALSE(RateManager::IsDue());
  EXPECT_EQ(Open(&closed), nullptr);
  EXPECT_EQ(closed, 4);
  // Opening writes the number of the show with an empty action and star, hence the trailing
  // blanks; the button then writes the same number with its action and stars. The submit without a
  // star and the calls that showed nothing leave no record.
  EXPECT_EQ(Records(), (std::vector<std::string>{"1  ", "1 later 0", "2  ", "2 submit 3"}));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(RateTest, TwoLatersEndThePromptAndFiveStarsOpenTheStorePage) {
  int closed = 0;
  for (int i = 0; i < 2; ++i) {
    RateBehaviour* rate = Open(&closed);
    ASSERT_NE(rate, nullptr) << i;
    rate->OnLaterButton();
    rate->Close();
    engine.Frames(1);
    // A full day makes the prompt due again after the first "later". After the second the same day
    // no longer helps.
    Pass(86400);
  }
  EXPECT_FALSE(RateManager::IsDue());

  // Clears the stored counts that ended the prompt, so it starts afresh.
  Engine::Preferences::DeleteAll();
  RateBehaviour* rate = Open(&closed);
  ASSERT_NE(rate, nullptr);
  rate->OnLightStar(5);
  rate->OnSubmitButton();
  // Five stars lead to the store page, and the dialog is not hidden as it is with fewer stars. The
  // page's address is looked for in the log, as no store opens here.
  EXPECT_TRUE(rate->Owner().ActiveSelf());
  EXPECT_NE(engine.LogText().find("market://details?id=" + Engine::Environment::ApplicationId()), std::string::npos);
  EXPECT_FALSE(RateManager::IsDue());
}

TEST_F(RateTest, ThePlainShowAsksTheJavaSideForItsOwnDialog) {
  EXPECT_FALSE(java.Rating().open);
  // Show without arguments hands the request to the Java side, unlike the form with a callback,
  // which builds the game's own dialog.
  RateManager::Instance().Show();
  EXPECT_TRUE(java.Rating().open) << "the phone's dialog is up";
  EXPECT_EQ(java.CountCalls("showRateDialog("), 1);
  Desktop::Java::StandIn::Uninstall();
  RateManager::Instance().Show();  // without a Java side: a warning, no error
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
