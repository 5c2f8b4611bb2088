// The settings corner on a game screen: the bar's switches, the dialog's switches and their stored states, and the
// privacy pages that open from the dialog and close again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/java/java_side_fixture.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/system/preferences.h"
#include "engine/system/web_request.h"
#include "engine/ui/image.h"
#include "engine/ui/text_mesh_label.h"
#include "engine/ui/toggle.h"
#include "game/save/save_manager.h"
#include "runtime/audio/audio.h"
#include "storage/s_bool.h"
#include "ui/common/pello_toast.h"
#include "ui/launch/game_content.h"
#include "ui/launch/permission.h"
#include "ui/settings/pnl_down_personal_info.h"
#include "ui/settings/pnl_privacy_setting.h"
#include "ui/settings/ui_setting_bar.h"
#include "ui/settings/ui_setting_dialog.h"

namespace {

// A small scene with just what the corner needs: the profile that holds the switches, the audio
// they act on, and a canvas whose Hud fills the screen around the bar's template. The object names
// make up the tap paths in the tests, so renaming one here breaks those paths.
constexpr const char* CornerScene = R"(objects:
  - name: Profile
    components:
      - class: SaveManager
  - name: Sound
    components:
      - class: AudioManager
        AudioMixer: sounds/Mixer
  - name: Canvas
    components:
      - class: RectTransform
      - class: Canvas
      - class: CanvasScaler
    children:
      - name: Hud
        components:
          - class: RectTransform
            anchorMin: [0, 0]
            anchorMax: [1, 1]
            offsetMin: [0, 0]
            offsetMax: [0, 0]
        children:
          - template: UI/Settings/SettingBar
)";

/// The path of an active object from its scene's root, as taps take it.
std::string PathOf(const Engine::SceneObject& object) {
  // Starts at the object and puts each parent's name in front, so the bar's button gives
  // "Canvas/Hud/SettingBar/SettingButton".
  std::string path = object.name;
  for (Engine::Transform* up = object.GetTransform().Parent(); up; up = up->Parent())
    path = up->Owner().name + "/" + path;
  return path;
}

// Reads the flag through a new sBool on the key and not through SaveManager's member, so the
// checks see the stored value.
bool StoredFlag(const char* key) { return Zyn::Data::Persistent::sBool(key, true).Value(); }

// Starts each test with the corner scene loaded and the bar on screen. The tests tap by path, as a
// player would, then look up the live window or the stored value to see what the tap did.
class SettingsCorner : public Testing::JavaSideTest {
 protected:
  // The scene file has to be in the content folder before LoadScene asks for it by name, and the
  // start-up hooks are run by hand before that first scene. The short run at the end lets the
  // scene settle before a test taps.
  void SetUp() override {
    Testing::UseGameContent(content);
    content.Write("content/scenes/Corner.yaml", CornerScene);
    engine.OpenScreen();
    Engine::Startup::Run(Engine::Startup::When::BeforeFirstScene);
    Engine::SceneManager::LoadScene("Corner");
    Run(0.1);
  }

  template <class T>
  static T* Live() {
    // Searches anew at each call, because windows come and go during a test. A null result is how
    // the tests tell that a window has closed.
    return Engine::FindObjectOfType<T>();
  }
  /// Taps the object at `path` below the live component's object.
  template <class T>
  void TapIn(const std::string& path) {
    T* live = Live<T>();
    // A failed ASSERT leaves only this helper, not the test that called it; the return keeps the
    // lines below from using a null pointer.
    ASSERT_NE(live, nullptr);
    engine.Tap(PathOf(live->Owner()) + "/" + path);
  }
  // Checks nothing on the way, so the dialog must be open and the row must be one of its switch
  // rows.
  static bool IsOn(const char* row) {
    return Live<UISettingDialog>()
        ->Owner()
        .GetTransform()
        .Find(std::string("Panel/") + row + "/Switch")
        ->Owner()
        .GetComponent<Engine::Toggle>()
        ->IsOn();
  }
  static std::string Text(Engine::Transform& root, const std::string& path) {
    return root.Find(path)->Owner().GetComponent<Engine::TextMeshLabel>()->GetText();
  }

  Testing::TemporaryFolder content;
};

TEST_F(SettingsCorner, TheDialogSwitchesMusicSoundAndVibrationAndKeepsThem) {
  engine.Tap("Canvas/Hud/SettingBar/SettingButton");
  ASSERT_NE(Live<UISettingDialog>(), nullptr);
  EXPECT_TRUE(IsOn("Music") && IsOn("Sound") && IsOn("Vibrate"));
  engine.SaveFrame(Testing::PicturePath("settings-dialog"));

  // All three start switched on, so one tap on each must turn it off.
  for (const char* row : {"Music", "Sound", "Vibrate"}) TapIn<UISettingDialog>(std::string("Panel/") + row + "/Switch");
  EXPECT_FALSE(StoredFlag("EnableMusic"));
  EXPECT_FALSE(StoredFlag("EnableSound"));
  EXPECT_FALSE(StoredFlag("EnableVibrate"));
  // Both volumes must drop to 0, which shows that the switches reach the audio and not just the
  // stored flags.
  EXPECT_EQ(Zyn::Media::Audio::Audio::GetVolume(), 0);
  EXPECT_EQ(Zyn::Media::Audio::Audio::GetVolume(Zyn::Media::Audio::AudioGroupType::BGM), 0);
  engine.SaveFrame(Testing::PicturePath("settings-dialog-off"));

  TapIn<UISettingDialog>("Panel/CloseButton");
  EXPECT_EQ(Live<UISettingDialog>(), nullptr);
  // The bar has to notice that the dialog was closed by its own button; with _open back at false,
  // the next tap opens a new dialog.
  EXPECT_FALSE(Live<UISettingBar>()->_open);
  engine.Tap("Canvas/Hud/SettingBar/SettingButton");
  // Joined with "or" under EXPECT_FALSE, this demands that all three are off; with "and" a single
  // one that is off would pass.
  EXPECT_FALSE(IsOn("Music") || IsOn("Sound") || IsOn("Vibrate")) << "a new dialog shows the stored states";

  // A stored state that drifted from the switch is still flipped by it.
  SaveManager::Ins->EnableSound.SetValue(true);
  // The switch still shows off while the stored value is now true. The tap must store false, the
  // opposite of the stored value; copying the switch's new position would store true.
  TapIn<UISettingDialog>("Panel/Sound/Switch");
  EXPECT_FALSE(StoredFlag("EnableSound"));
  Live<UISettingBar>()->SwitchBar();
  // Gives the closing a frame to finish before the dialog is looked up.
  engine.Frames(1);
  EXPECT_EQ(Live<UISettingDialog>(), nullptr) << "the bar closes the open dialog";
}

TEST_F(SettingsCorner, TheBarSwitchesShowOnlyTheButtonOfTheCurrentState) {
  // Relies on Find passing over hidden objects, so a button counts as shown only while it is
  // active.
  auto shown = [](const char* name) {
    Engine::SceneObject* object = Engine::SceneObject::Find(std::string("Canvas/Hud/SettingBar/") + name);
    return object != nullptr;
  };
  EXPECT_TRUE(shown("SoundOn") && shown("VibrateOn"));
  EXPECT_FALSE(shown("SoundOff") || shown("VibrateOff"));
  engine.Tap("Canvas/Hud/SettingBar/SoundOn");
  engine.Tap("Canvas/Hud/SettingBar/VibrateOn");
  EXPECT_TRUE(shown("SoundOff") && shown("VibrateOff"));
  EXPECT_FALSE(StoredFlag("EnableSound") || StoredFlag("EnableVibrate"));
  // Only sound is switched back, so its flag and volume must return without help from the
  // vibration switch.
  engine.Tap("Canvas/Hud/SettingBar/SoundOff");
  EXPECT_TRUE(StoredFlag("EnableSound"));
  EXPECT_EQ(Zyn::Media::Audio::Audio::GetVolume(), 1);
}

TEST_F(SettingsCorner, ThePrivacyPagesOpenAndCloseAndKeepTheirSwitches) {
  Engine::Preferences::SetInt(PnlPrivacySetting::IsOpenPersonalPushKey, 7);
  // Grants one of the two storage permissions before the page opens, so the storage row must still
  // ask for the other. The write permission follows further down.
  Permission::RequestUserPermissions({Permission::ExternalStorageRead});
  engine.Tap("Canvas/Hud/SettingBar/SettingButton");
  TapIn<UISettingDialog>("Panel/PrivacySettings");
  PnlPrivacySetting* page = Live<PnlPrivacySetting>();
  ASSERT_NE(page, nullptr);
  Engine::Transform& root = page->Owner().GetTransform();
  const std::string list = PnlPrivacySetting::ListPath;
  // Looks up the row's image at each call, so the same lambda serves before and after a click.
  auto sprite = [&](const char* row) {
    return root.Find(list + row + "/checkView")->Owner().GetComponent<Engine::Image>()->Sprite();
  };

  // A fresh key reads on and is stored as 1; one that is neither 0 nor 1 reads off, is stored as 0, and a click
  // turns it on.
  EXPECT_EQ(Engine::Preferences::GetInt(PnlPrivacySetting::IsOpenPersonalAdKey, -1), 1);
  EXPECT_EQ(sprite("personalityAd"), page->spOpen);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Engine::Preferences::GetInt(PnlPrivacySetting::IsOpenPersonalPushKey, -1), 0);
  EXPECT_EQ(sprite("personalityPush"), page->spClose);
  EXPECT_EQ(Text(root, list + "permissionExternalStorage/colorArrowTitle"), "去设置") << "one of two is not enough";
  EXPECT_EQ(Text(root, list + "permissionPhoneState/colorArrowTitle"), "去设置");
  engine.SaveFrame(Testing::PicturePath("settings-privacy"));

  // One click on each row flips both ways at once: the ad key goes from 1 to 0 and the push key
  // from 0 to 1.
  TapIn<PnlPrivacySetting>(list + "personalityAd/checkView");
  TapIn<PnlPrivacySetting>(list + "personalityPush/checkView");
  EXPECT_EQ(Engine::Preferences::GetInt(PnlPrivacySetting::IsOpenPersonalAdKey), 0);
  EXPECT_EQ(Engine::Preferences::GetInt(PnlPrivacySetting::IsOpenPersonalPushKey), 1);
  EXPECT_EQ(sprite("personalityAd"), page->spClose);

  Permission::RequestUserPermissions({Permission::ExternalStorageWrite});
  // The page stays open and is told by hand that the app has resumed, so the label must change
  // without the page being opened again.
  page->OnResume();
  EXPECT_EQ(Text(root, list + "permissionExternalStorage/colorArrowTitle"), "已开启");

  // The lower rows come into view as the list is dragged up.
  const Core::Vector2 middle = engine.ScreenPoint(PathOf(page->Owner()) + "/Content/ScrollView");
  engine.Drag(middle, middle + Core::Vector2{0, 300}, 20);
  // Lets the list come to rest, so that the tap meets the row where it is drawn.
  engine.Seconds(1);
  TapIn<PnlPrivacySetting>(list + "downloadPersonalInfo");
  ASSERT_NE(Live<PnlDownPersonalInfo>(), nullptr);
  engine.SaveFrame(Testing::PicturePath("settings-personal-info"));
  TapIn<PnlDownPersonalInfo>("Offset/back/cancelBtn");
  EXPECT_EQ(Live<PnlDownPersonalInfo>(), nullptr);

  TapIn<PnlPrivacySetting>("Content/titleBar/btnClose");
  EXPECT_EQ(Live<PnlPrivacySetting>(), nullptr);
  ASSERT_NE(Live<UISettingDialog>(), nullptr) << "the dialog stays under the closed page";

  // Opening another page from the dialog shows that it still takes taps after the privacy page
  // above it has gone.
  TapIn<UISettingDialog>("Panel/ClearData");
  ASSERT_NE(Live<PnlClearUserData>(), nullptr);
  engine.SaveFrame(Testing::PicturePath("settings-clear-data"));
  TapIn<PnlClearUserData>("Offset/back/btnClose");
  EXPECT_EQ(Live<PnlClearUserData>(), nullptr);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// Every link of the dialog and the privacy pages answers the tap where the player sees it: pages shipped with the
// content and the feedback mail go to the desktop's opener, the phone's settings pages become a toast, and each tap
// shows a toast.
TEST_F(SettingsCorner, EveryLinkOfTheDialogAndThePrivacyPagesAnswers) {
  std::vector<std::string> opened;
  // Records each target instead of opening it, and answers true as if the desktop had opened it.
  Engine::SetOpener([&](const std::string& target) {
    opened.push_back(target);
    return true;
  });
  // Whether a tap left a toast up; the toasts so far go, so that each tap is judged alone.
  auto toasted = [&] {
    engine.Frames(2);
    bool any = false;
    for (PelloToast* toast : Engine::FindObjectsOfType<PelloToast>()) {
      any = true;
      // Removes the toast at once and not at the end of the frame, so it cannot count for the next
      // tap.
      Engine::DestroyImmediate(toast->Owner());
    }
    return any;
  };
  engine.Tap("Canvas/Hud/SettingBar/SettingButton");
  TapIn<UISettingDialog>("Panel/UserAgreement");
  EXPECT_TRUE(toasted());
  TapIn<UISettingDialog>("Panel/Feedback");
  EXPECT_TRUE(toasted());
  // Stops the test if a link is missing, because the lines below index into the list.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_TRUE(opened[0].ends_with("/Pages/Terms.html")) << opened[0];
  EXPECT_TRUE(std::filesystem::is_regular_file(opened[0])) << opened[0];
  EXPECT_TRUE(opened[1].starts_with("mailto:feedback%40sweep-isle.example?subject=")) << opened[1];

  TapIn<UISettingDialog>("Panel/PrivacySettings");
  PnlPrivacySetting* page = Live<PnlPrivacySetting>();
  ASSERT_NE(page, nullptr);
  const std::string list = PnlPrivacySetting::ListPath;
  for (const char* row : {"permissionPhoneState", "permissionExternalStorage", "permissionLocation"}) {
    TapIn<PnlPrivacySetting>(list + row + "/colorArrow");
    EXPECT_TRUE(toasted()) << row << ": the desktop says what a phone would open";
  }
  const Core::Vector2 middle = engine.ScreenPoint(PathOf(page->Owner()) + "/Content/ScrollView");
  engine.Drag(middle, middle + Core::Vector2{0, 300}, 20);
  engine.Seconds(1);
  TapIn<PnlPrivacySetting>(list + "sdkList");
  EXPECT_TRUE(toasted());
  TapIn<PnlPrivacySetting>("Content/btnPrivacy");
  EXPECT_TRUE(toasted());
  TapIn<PnlPrivacySetting>(list + "downloadPersonalInfo");
  ASSERT_NE(Live<PnlDownPersonalInfo>(), nullptr);
  TapIn<PnlDownPersonalInfo>("Offset/back/downloadBtn");
  EXPECT_TRUE(toasted());
  // The three permission rows open nothing, so the list grows from 2 to 5 by the SDK list, the
  // privacy page and the mail alone.
  ASSERT_EQ(opened.size(), 5u);
  EXPECT_TRUE(opened[2].ends_with("/Pages/SdkList.html")) << opened[2];
  EXPECT_TRUE(opened[3].ends_with("/Pages/Privacy.html")) << opened[3];
  for (const std::string& page : {opened[2], opened[3]}) EXPECT_TRUE(std::filesystem::is_regular_file(page)) << page;
  EXPECT_TRUE(opened[4].starts_with("mailto:feedback%40sweep-isle.example?subject=")) << opened[4];
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
  // The recording opener refers to the local list, so it is taken out before that list goes away.
  Engine::SetOpener({});
}

}  // namespace
