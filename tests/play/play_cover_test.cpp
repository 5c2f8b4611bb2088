// The play bot's way past a panel over the place it means to touch: the settings dialog, opened from the settings
// corner, lies over the window below it with its pages stacked on top; the bot closes them by their own close
// buttons, topmost first, until a touch reaches the window again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/java/java_side_fixture.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "play/play_cover.h"
#include "ui/launch/game_content.h"
#include "ui/settings/pnl_down_personal_info.h"
#include "ui/settings/pnl_privacy_setting.h"
#include "ui/settings/ui_setting_dialog.h"

namespace {

// A full-screen touch surface under the settings corner, as the world map's or the win window's.
constexpr const char* CoveredScene = R"(objects:
  - name: Profile
    components:
      - class: SaveManager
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
          - name: TouchArea
            components:
              - class: RectTransform
                anchorMin: [0, 0]
                anchorMax: [1, 1]
                offsetMin: [0, 0]
                offsetMax: [0, 0]
              - class: Image
                color: '#00000000'
                raycastTarget: true
          - template: UI/Settings/SettingBar
)";

class PlayCover : public Testing::JavaSideTest {
 protected:
  void SetUp() override {
    Testing::UseGameContent(content);
    content.Write("content/scenes/Covered.yaml", CoveredScene);
    engine.OpenScreen();
    Engine::Startup::Run(Engine::Startup::When::BeforeFirstScene);
    Engine::SceneManager::LoadScene("Covered");
    Run(0.1);
  }

  static Engine::SceneObject& Object(const std::string& path) {
    Engine::SceneObject* object = Engine::SceneObject::Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }

  // Closes what covers `at` the bot's way; the names of the buttons tapped, topmost first.
  std::vector<std::string> Uncover(Core::Vector2 at) {
    std::vector<std::string> closed;
    const Engine::SceneObject& surface = Object("Canvas/Hud/TouchArea");
    while (!Play::Reaches(surface, at) && closed.size() < 5) {
      Engine::Button* close = Play::CloseOver(at);
      if (!close) break;
      closed.push_back(close->Owner().name);
      engine.Tap(Play::Centre(close->Owner()));
      engine.Frames(2);
    }
    return closed;
  }

  Testing::TemporaryFolder content;
};

TEST_F(PlayCover, TheSettingsDialogAndItsPagesAreClosedTopmostFirstUntilTheSurfaceTakesTheTouch) {
  const Core::Vector2 middle(270, 480);
  const Core::Vector2 low(270, 760);
  EXPECT_TRUE(Play::Reaches(Object("Canvas/Hud/TouchArea"), middle));
  EXPECT_EQ(Play::CloseOver(middle), nullptr) << "nothing to close over a free surface";

  engine.Tap("Canvas/Hud/SettingBar/SettingButton");
  ASSERT_NE(Engine::FindObjectOfType<UISettingDialog>(), nullptr);
  EXPECT_FALSE(Play::Reaches(Object("Canvas/Hud/TouchArea"), low)) << "the dialog takes a touch meant for below";
  EXPECT_EQ(Uncover(low), std::vector<std::string>{"CloseButton"});
  EXPECT_EQ(Engine::FindObjectOfType<UISettingDialog>(), nullptr);

  // The dialog, its privacy page and that page's personal-information page, one over the other.
  engine.Tap("Canvas/Hud/SettingBar/SettingButton");
  UISettingDialog* dialog = Engine::FindObjectOfType<UISettingDialog>();
  ASSERT_NE(dialog, nullptr);
  engine.Tap(Play::Centre(dialog->Owner().GetTransform().Find("Panel/PrivacySettings")->Owner()));
  PnlPrivacySetting* page = Engine::FindObjectOfType<PnlPrivacySetting>();
  ASSERT_NE(page, nullptr);
  // Its lowest row comes into view as the list is dragged up.
  const Core::Vector2 list = Play::Centre(page->Owner().GetTransform().Find("Content/ScrollView")->Owner());
  engine.Drag(list, list + Core::Vector2{0, 300}, 20);
  engine.Seconds(1);
  engine.Tap(Play::Centre(
      page->Owner().GetTransform().Find(std::string(PnlPrivacySetting::ListPath) + "downloadPersonalInfo")->Owner()));
  ASSERT_NE(Engine::FindObjectOfType<PnlDownPersonalInfo>(), nullptr);

  EXPECT_EQ(Play::PanelAt(middle), &Engine::FindObjectOfType<PnlDownPersonalInfo>()->Owner())
      << "the topmost page is the panel met";

  const std::vector<std::string> closed = Uncover(middle);
  ASSERT_EQ(closed.size(), 3u) << "one close for each of the three panels";
  EXPECT_EQ(closed.back(), "CloseButton") << "the dialog goes last";
  EXPECT_EQ(Engine::FindObjectOfType<PnlDownPersonalInfo>(), nullptr);
  EXPECT_EQ(Engine::FindObjectOfType<PnlPrivacySetting>(), nullptr);
  EXPECT_EQ(Engine::FindObjectOfType<UISettingDialog>(), nullptr);
  EXPECT_TRUE(Play::Reaches(Object("Canvas/Hud/TouchArea"), middle));
  EXPECT_EQ(Play::PanelAt(middle), nullptr);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(PlayCover, APageCopiedIntoTheDialogIsThePanelByItsRootAndTakesTheTouchAnywhereInIt) {
  const Core::Vector2 middle(270, 480);
  engine.Tap("Canvas/Hud/SettingBar/SettingButton");
  UISettingDialog* dialog = Engine::FindObjectOfType<UISettingDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Play::PanelAt(middle), &dialog->Owner()) << "the dialog alone";
  engine.Tap(Play::Centre(dialog->Owner().GetTransform().Find("Panel/ClearData")->Owner()));
  const Engine::Transform* page = dialog->Owner().GetTransform().Find("ClearUserData(Clone)");
  ASSERT_NE(page, nullptr);
  const Engine::SceneObject* panel = Play::PanelAt(middle);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel, &page->Owner()) << "the page's root, not a part of it: " << panel->name;
  EXPECT_TRUE(Play::Reaches(*panel, middle));
  EXPECT_EQ(Uncover(middle), (std::vector<std::string>{"btnClose", "CloseButton"}));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
