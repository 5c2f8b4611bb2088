/*
 * Checks the guide widgets through the state they leave behind: the label text, whether a mask is
 * active, and which guide point is followed. A test engine supplies the clock, so typing is
 * observed by advancing seconds by hand rather than by waiting. Components are attached to scene
 * objects built in the test, with runtime and game types registered first where a widget needs
 * them. The text, angle and goal id checks call static functions and need no scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/system/preferences.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh_label.h"
#include "game/flow/camera_manager.h"
#include "game/game_types.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "support/restart.h"
#include "ui/guide/typed_text.h"
#include "ui/guide/ui_guide_box.h"
#include "ui/guide/ui_normal_guide.h"
#include "ui/guide/ui_tutorial_mask.h"

namespace {

using Engine::SceneObject;

// Holds an engine and one guide box wired to a label on the same object. The engine is a member,
// so it exists before the constructor body creates scene objects; the box pointer does not own the
// component.
struct Box {
  Box() {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    SceneObject& object = SceneObject::CreateWith<Engine::RectTransform>("UIGuideBox");
    box = &object.AddComponent<UIGuideBox>();
    box->txtGuide = &object.AddComponent<Engine::TextMeshLabel>();
  }
  std::string Text() const { return box->txtGuide->GetText(); }

  Testing::TestEngine engine;
  UIGuideBox* box = nullptr;
};

TEST(UIGuideBoxTest, AHintIsTypedOneCharacterEachDelayAndANewOneRestartsTheTyping) {
  Box hint;
  std::vector<std::string> shown;
  hint.box->Show({Core::Any(std::string("清扫"))});
  for (int i = 0; i < 3; ++i) {
    // The first pass reads before time moves, so it sees the cleared label; the later ones read at
    // 0.5 s and 1 s.
    if (i > 0) hint.engine.Seconds(0.5);
    shown.push_back(hint.Text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"", "清", "清扫"}));
  // The coroutine still waits one delay after the last character: it runs at 1.4 s and has ended
  // by 1.55 s.
  hint.engine.Seconds(0.4);
  EXPECT_TRUE(hint.box->coWordDisplay.IsRunning());
  hint.engine.Seconds(0.15);
  EXPECT_FALSE(hint.box->coWordDisplay.IsRunning());

  hint.box->GuideGoal("abcdef");
  hint.engine.Seconds(1.1);
  // The first hint is still being typed here. The label must clear at once, and no letter of the
  // old hint may appear among the new ones.
  hint.box->GuideGoal("xy");
  EXPECT_EQ(hint.Text(), "");
  hint.engine.Seconds(1.1);
  EXPECT_EQ(hint.Text(), "xy");

  hint.box->GuideGoal("");  // keeps what is shown
  EXPECT_EQ(hint.Text(), "xy");
}

TEST(UIGuideBoxTest, WithoutTypingTheUnescapedHintShowsAtOnce) {
  Box hint;
  hint.box->needWordDelay = false;
  // The literal holds a backslash and an n as two characters, which become one line break.
  hint.box->GuideGoal("去回收站\\n卖掉垃圾");
  EXPECT_EQ(hint.Text(), "去回收站\n卖掉垃圾");
}

TEST(TypedTextTest, EscapesAreUndone) {
  struct Case {
    std::string in, out;
  };
  // An unknown escape loses only its backslash, while a lone backslash at the end of the text is
  // kept.
  for (const Case& c : {Case{"a\\nb", "a\nb"}, Case{"\\t\\\\", "\t\\"}, Case{"\\u6E05", "清"}, Case{"\\.", "."},
                        Case{"end\\", "end\\"}}) {
    EXPECT_EQ(TypedText::Unescape(c.in), c.out) << c.in;
  }
}

// The panel's object is made inactive, as windows are; each activation is an opening of the panel.
UITutorialMask& MakeMask(const std::string& key) {
  SceneObject& panel = SceneObject::Create("Panel");
  // Deactivated before the component is added, so that Key and Mask are set by the time the first
  // activation happens.
  panel.SetActive(false);
  UITutorialMask& mask = panel.AddComponent<UITutorialMask>();
  mask.Key = key;
  SceneObject& cover = SceneObject::Create("Mask");
  cover.GetTransform().SetParent(&panel.GetTransform(), false);
  mask.Mask = &cover;
  return mask;
}

TEST(UITutorialMaskTest, TheMaskShowsOnTheFirstOpeningOnlyAcrossRestarts) {
  Testing::TestEngine engine;
  ASSERT_TRUE(Testing::RunBefore([] {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    UITutorialMask& mask = MakeMask("Mask Upgrade");
    mask.Owner().SetActive(true);
    EXPECT_TRUE(mask.Mask->ActiveSelf());
    mask.Owner().SetActive(false);
    mask.Owner().SetActive(true);
    EXPECT_FALSE(mask.Mask->ActiveSelf());
    // Saved before this run ends, because the next part relies on the opening recorded under the
    // key.
    Engine::Preferences::Save();
  }));
  Zyn::Runtime::RegisterTypes();
  RegisterGameTypes();
  UITutorialMask& again = MakeMask("Mask Upgrade");
  again.Owner().SetActive(true);
  EXPECT_FALSE(again.Mask->ActiveSelf());
  // Each key has its own record, so a panel with another key still shows its mask.
  UITutorialMask& other = MakeMask("Mask Shop");
  other.Owner().SetActive(true);
  EXPECT_TRUE(other.Mask->ActiveSelf());
}

struct AngleCase {
  Core::Vector3 point;
  float angle;
  bool right;
};

class EdgeArrowTest : public testing::TestWithParam<AngleCase> {};

TEST_P(EdgeArrowTest, TheArrowTurnsTowardsThePointAndTakesTheAnchorOfItsSide) {
  const AngleCase& c = GetParam();
  EXPECT_NEAR(UINormalGuide::GetAngle(c.point, {}), c.angle, 1e-3);
  const float angle = UINormalGuide::GetAngle(c.point, {});
  // The bounds are strict: 45 and -45 count as right, 180 does not.
  EXPECT_EQ(angle > -90 && angle < 90, c.right);
}

INSTANTIATE_TEST_SUITE_P(UINormalGuideTest, EdgeArrowTest,
                         testing::Values(AngleCase{{5, 0, 0}, 0, true}, AngleCase{{-5, 0, 0}, 180, false},
                                         AngleCase{{0, 0, 5}, 270, false}, AngleCase{{3, 0, 3}, 45, true},
                                         AngleCase{{3, 0, -3}, -45, true}));

TEST(UINormalGuideTest, GoalIdsAndTheFirstPointFollowed) {
  // Keys 0 and 5 map to 101 and 106; their outer neighbours -1 and 6 have no goal and give -1.
  for (const auto& [key, id] : std::vector<std::pair<int, int>>{{0, 101}, {5, 106}, {6, -1}, {-1, -1}}) {
    EXPECT_EQ(UINormalGuide::MapGoalId(key), id) << key;
  }
  Testing::TestEngine engine;
  UINormalGuide& guide = SceneObject::Create("Guide").AddComponent<UINormalGuide>();
  engine.Frames(1);
  guide.AddNewGuidePoint(3, {1, 0, 0});
  guide.AddNewGuidePoint(1, {2, 0, 0});
  // Adding a key that is already followed keeps its first point, and one removal is then enough to
  // move on to key 1.
  guide.AddNewGuidePoint(3, {9, 0, 0});
  EXPECT_EQ(guide.currentKey, 3);
  EXPECT_EQ(guide.guidePonit, (Core::Vector3{1, 0, 0}));
  guide.RemoveGuidePoint(3);
  EXPECT_EQ(guide.currentKey, 1);
  guide.RemoveGuidePoint(1);
  EXPECT_TRUE(guide.isStop);
  EXPECT_EQ(guide.currentKey, -1);
}

}  // namespace
