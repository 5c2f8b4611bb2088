/*
 * Checks pointer handling on interface elements: the event listener with its taps, drags and event
 * passing, the simpler click listener, and two small helpers. The fixture builds a screen, camera
 * and canvas, and Area adds elements that catch the pointer. Tests send taps and drags through the
 * engine, or build the event data by hand, and the handlers append words to a string so that both
 * order and number can be compared. Failures that are only reported are counted through
 * engine.Errors.
 */
#include "runtime/ui/ui_event_listener.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/ui_builder.h"
#include "runtime/runtime_types.h"
#include "runtime/ui/atlas.h"
#include "runtime/ui/click_on_listener.h"
#include "runtime/ui/empty_4_raycast.h"
#include "runtime/ui/screen_adapter.h"
#include "support/engine_fixture.h"

namespace Zyn::UI {
namespace {

class UIEventListenerTest : public testing::Test {
 protected:
  UIEventListenerTest() {
    RegisterUiTypes();
    Runtime::RegisterTypes();
    engine.OpenScreen(270, 480);
    SceneObject::Create("Camera").AddComponent<Camera>();
    canvas = &UiTest::MakeCanvas();
  }

  /// An element that catches the pointer without drawing.
  SceneObject& Area(const std::string& name, Vector2 at = {}) {
    SceneObject& area = UiTest::Element(name, &canvas->GetTransform(), at, {400, 400});
    area.AddComponent<Empty4Raycast>();
    return area;
  }

  Testing::TestEngine engine;
  SceneObject* canvas = nullptr;
};

TEST_F(UIEventListenerTest, ATapReachesDownUpAndClickAndTwoQuickTapsADoubleClick) {
  SceneObject& area = Area("Touch");
  std::string heard;
  UIEventListener& listener = UIEventListener::Get(&area);
  // Makes a handler for one event. The text is captured by value because what is gone once note
  // returns, while heard must be shared.
  const auto note = [&heard](const char* what) {
    return [&heard, what](SceneObject* go, PointerEventData&) { heard += std::string(what) + ":" + go->name + " "; };
  };
  listener.onDown += note("down");
  listener.onUp += note("up");
  listener.onClick += note("click");
  listener.onDoubleClick += note("double");
  engine.Frames();

  engine.Tap("Touch");
  EXPECT_EQ(heard, "down:Touch up:Touch click:Touch ");
  heard.clear();
  // A gap of 0.3 s is short enough for the next click to pair with the last one.
  engine.Seconds(0.3);
  engine.Tap("Touch");
  EXPECT_EQ(heard, "down:Touch up:Touch click:Touch double:Touch ");
  heard.clear();
  engine.Seconds(0.3);
  engine.Tap("Touch");
  EXPECT_EQ(heard, "down:Touch up:Touch click:Touch ") << "the click after a double click starts a new pair";
  // The area caught every tap although its mesh has no vertices.
  EXPECT_TRUE(area.GetComponent<Empty4Raycast>()->Mesh().Vertices().empty());
  EXPECT_EQ(listener.Rect(), &UiTest::Rect(area));
}

TEST_F(UIEventListenerTest, GetHandsOutOneListenerPerObject) {
  SceneObject& area = Area("Touch");
  // A listener that is already on the object must be handed out as it is; only the bare object
  // below gets a new one.
  UIEventListener& own = area.AddComponent<UIEventListener>();
  EXPECT_EQ(&UIEventListener::Get(&area), &own);
  EXPECT_EQ(&UIEventListener::Get(&area), &own);
  EXPECT_EQ(area.GetComponents<UIEventListener>().size(), 1u);
  SceneObject& bare = Area("Bare");
  UIEventListener* added = &UIEventListener::Get(&bare);
  EXPECT_EQ(added, bare.GetComponent<UIEventListener>());
  EXPECT_THROW(UIEventListener::Get(nullptr), ArgumentError);
}

TEST_F(UIEventListenerTest, DragsGoOnToTheScrollView) {
  SceneObject& view = UiTest::Element("View", &canvas->GetTransform(), {0, 300}, {600, 600});
  SceneObject& content = UiTest::Element("Content", &view.GetTransform(), {0, 0}, {600, 1800});
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.content = &UiTest::Rect(content);
  scroll.horizontal = false;
  // Without inertia the content moves only by the drag itself.
  scroll.inertia = false;
  // Anchored and pivoted at its top edge, the content has a y that grows from 0 as it is scrolled
  // up.
  UiTest::Rect(content).SetAnchors({0.5f, 1}, {0.5f, 1});
  UiTest::Rect(content).SetPivot({0.5f, 1});
  UiTest::Rect(content).SetAnchoredPosition({});
  // The pad covers y from -700 to -300 and the view from 0 to 600, so the drag starts outside the
  // view and can reach it only through the listener.
  SceneObject& pad = Area("Pad", {0, -500});
  UIEventListener& listener = UIEventListener::Get(&pad);
  listener.SetScrollRect(&scroll);
  int drags = 0;
  listener.onDrag += [&drags](SceneObject*, PointerEventData&) { ++drags; };
  engine.Frames();

  const Vector2 from = engine.ScreenPoint("Pad");
  engine.Drag(from, from + Vector2{0, 100});
  EXPECT_GT(drags, 0);
  EXPECT_GT(UiTest::Rect(content).AnchoredPosition().y, 50);
}

TEST_F(UIEventListenerTest, PassEventReachesTheElementsBelowTheTopOne) {
  std::string heard;
  // The three areas lie at the same place, and those made later are on top.
  for (const char* name : {"Back", "Middle", "Top"}) {
    auto& listener = Area(name).AddComponent<ClickOnListener>();
    listener.ActClick = [&heard, name] { heard += std::string(name) + " "; };
  }
  engine.Frames();
  PointerEventData data;
  data.position = engine.ScreenPoint("Top");
  // The element named here is taken as the one that already had the event and is passed over, so
  // Top is not in the results.
  data.pointerCurrentRaycast.gameObject = SceneObject::Find("Top");

  std::string reached;
  const auto collect = [&reached](SceneObject* go) { reached += go->name + " "; };
  // With false the event goes to every element below, from the top down. Left out, as in the later
  // call, it stops after the first, Middle.
  UIEventListener::PassEvent(&data, &IPointerClickHandler::OnPointerClick, false, ActionOf<SceneObject*>(collect));
  EXPECT_EQ(heard, "Middle Back ");
  EXPECT_EQ(reached, "Middle Back ");

  heard.clear();
  UIEventListener::PassEvent(&data, &IPointerClickHandler::OnPointerClick);
  EXPECT_EQ(heard, "Middle ");
  // Null event data has to be accepted without a call. The template arguments are spelled out
  // because nullptr gives no type to deduce.
  UIEventListener::PassEvent<IPointerClickHandler, PointerEventData>(nullptr, &IPointerClickHandler::OnPointerClick);
}

TEST_F(UIEventListenerTest, ClickOnListenerRunsItsActionsUntilCleared) {
  SceneObject& area = Area("Touch");
  auto& listener = area.AddComponent<ClickOnListener>();
  std::string heard;
  listener.ActClick = [&heard] { heard += "click "; };
  listener.ActPress = [&heard] { heard += "press "; };
  listener.ActRelease = [&heard] { heard += "release "; };
  engine.Frames();
  engine.Tap("Touch");
  // Runs the click action without a pointer, so only click is heard a second time, with no press
  // or release.
  ClickOnListener::SendOnClick(&area);
  EXPECT_EQ(heard, "press release click click ");

  listener.Clear();
  engine.Tap("Touch");
  ClickOnListener::SendOnClick(&area);
  EXPECT_EQ(heard, "press release click click ");
  // A cleared listener stays silent without an error, whereas an object that has no listener, such
  // as the canvas below, logs one.
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
  ClickOnListener::SendOnClick(canvas);
  EXPECT_EQ(engine.Errors(), 1);
}

TEST_F(UIEventListenerTest, HelpersConvertOffsetsAndReportMissingAtlases) {
  // On the fixture's 270 by 480 screen an offset of 16 / 9 becomes width over height, 0.5625.
  EXPECT_FLOAT_EQ(ScreenAdapter::OffsetWithScreen(16.0f / 9), 270.0f / 480);
  EXPECT_EQ(Atlas::AtlasManager::GetSprite("Nowhere", "coin"), nullptr);
  EXPECT_EQ(Atlas::AtlasManager::GetSprite("Nowhere", "coin"), nullptr);
  // Each failed request logs its own error, even though the name is already in the atlas list
  // after the first.
  EXPECT_EQ(engine.Errors(), 2);
  EXPECT_NE(engine.LogText().find("Find Atlas：Nowhere! But it is null!"), std::string::npos);
  EXPECT_EQ(Atlas::AtlasManager::AtlasList().count("Nowhere"), 1u);
}

}  // namespace
}  // namespace Zyn::UI
