/*
 * Drives pointer input through the interface's event system and checks which objects are hit,
 * which handlers hear of it and when a press counts as a click. Screen builds an engine with two
 * overlapping canvases; tests either ask for the hits at a point directly or feed Input and run
 * frames, which deliver the events. Recorder components write what they hear to one static list,
 * so that list has to be cleared before each recorded case. Positions are given from the canvas's
 * centre and turned into pixels by Screen::At.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_update.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using namespace UiTest;

// Static because the recorders, made by the engine, have no other link to the test; it outlives
// every Screen.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

/// Writes each pointer event it hears as "name:kind".
class Recorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  void OnPointerDown(PointerEventData&) override { Events().push_back(Owner().name + ":down"); }
  void OnPointerUp(PointerEventData&) override { Events().push_back(Owner().name + ":up"); }
  void OnPointerClick(PointerEventData&) override { Events().push_back(Owner().name + ":click"); }
};

/// A screen of 1080 x 1920 canvas units: one pixel a unit.
struct Screen {
  ::Testing::TestEngine engine;
  // The members' order matters: the engine must exist before the canvases are made and outlive the
  // references to them.
  SceneObject& back = MakeCanvas("Back", 0);
  SceneObject& front = MakeCanvas("Front", 5);

  // With record set to false the box still catches the pointer through its image but handles no
  // event, so it can stand for a label or take a Button instead.
  SceneObject& Box(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size, bool record = true) {
    SceneObject& object = Element(name, &parent.GetTransform(), position, size);
    AddImage(object);
    if (record) object.AddComponent<Recorder>();
    return object;
  }
  /// Screen pixels of a canvas position (the canvas's centre is the screen's).
  static Vector2 At(Vector2 position) { return {540 + position.x, 960 + position.y}; }
  // Asks the event system directly, without running a frame, and returns the names with the
  // topmost first.
  std::vector<std::string> Hits(Vector2 position) {
    std::vector<RaycastResult> results;
    EventSystem::Current()->RaycastAll(At(position), results);
    std::vector<std::string> names;
    for (const RaycastResult& result : results) names.push_back(result.gameObject->name);
    return names;
  }
};

TEST(EventSystem, RaycastsTopmostFirstAcrossCanvasesAndSkipsWhatDoesNotCatch) {
  Screen screen;
  screen.Box("Floor", screen.back, {0, 0}, {1080, 1920});
  // The front canvas was made second but sorts above; an invisible graphic still catches.
  SceneObject& card = screen.Box("Card", screen.front, {0, 0}, {400, 400});
  card.GetComponent<Image>()->SetColor({1, 1, 1, 0});
  screen.Box("Icon", card, {0, 0}, {100, 100}, false);
  screen.Box("Decal", card, {0, 0}, {100, 100}, false).GetComponent<Image>()->raycastTarget = false;
  SceneObject& ghost = screen.Box("Ghost", screen.front, {300, 0}, {100, 100});
  // The group takes Ghost out of the hits though its image would catch: at (300, 0) only Floor is
  // left, as Card ends at x = 200.
  ghost.AddComponent<CanvasGroup>().blocksRaycasts = false;
  screen.engine.Frames(1);

  EXPECT_EQ(screen.Hits({0, 0}), (std::vector<std::string>{"Icon", "Card", "Floor"}));
  // Icon reaches only 50 from the centre, while Card reaches 200, so 180 lies on Card alone.
  EXPECT_EQ(screen.Hits({180, 0}), (std::vector<std::string>{"Card", "Floor"}));
  EXPECT_EQ(screen.Hits({300, 0}), (std::vector<std::string>{"Floor"}));
  // A later sibling lies on top of an earlier one.
  screen.Box("Sticker", card, {0, 0}, {50, 50}, false);
  EXPECT_EQ(screen.Hits({0, 0}).front(), "Sticker");
}

TEST(EventSystem, KeepsItsRaycastListUntilTheInterfaceChanges) {
  Screen screen;
  screen.Box("Floor", screen.back, {0, 0}, {1080, 1920});
  SceneObject& card = screen.Box("Card", screen.front, {0, 0}, {400, 400});
  CanvasGroup& group = card.AddComponent<CanvasGroup>();
  // The window covers 250 to 350 on both axes and has no graphic of its own. Clipped, centred in
  // it, would reach from 100 to 500 without the mask.
  SceneObject& window = Element("Window", &screen.front.GetTransform(), {300, 300}, {100, 100});
  RectMask2D& mask = window.AddComponent<RectMask2D>();
  screen.Box("Clipped", window, {0, 0}, {400, 400});
  screen.engine.Frames(1);
  ASSERT_EQ(screen.Hits({0, 0}), (std::vector<std::string>{"Card", "Floor"}));
  // Frames that change nothing walk nothing, though the pointer is tested each frame.
  const int walks = CanvasUpdate::RaycastWalks();
  screen.engine.Frames(3);
  EXPECT_EQ(screen.Hits({0, 0}), (std::vector<std::string>{"Card", "Floor"}));
  // The list is kept while nothing changes: neither the three frames nor the query above may add a
  // walk.
  EXPECT_EQ(CanvasUpdate::RaycastWalks(), walks);

  // Each change shows at the next test of the pointer, in the order made.
  const struct {
    const char* change;
    std::function<void()> make;
    Vector2 at;
    std::vector<std::string> hits;
  } cases[] = {
      {"a graphic hidden", [&] { card.SetActive(false); }, {0, 0}, {"Floor"}},
      {"shown again", [&] { card.SetActive(true); }, {0, 0}, {"Card", "Floor"}},
      {"a group lets the pointer through", [&] { group.blocksRaycasts = false; }, {0, 0}, {"Floor"}},
      {"and blocks again", [&] { group.blocksRaycasts = true; }, {0, 0}, {"Card", "Floor"}},
      {"inside the mask", [] {}, {330, 300}, {"Clipped", "Floor"}},
      {"the mask narrowed",
       [&] {
         // Takes 40 off the left and the right, leaving x from 290 to 310, so the point at 330 is
         // now clipped away.
         mask.padding = {40, 0, 40, 0};
       },
       {330, 300},
       {"Floor"}},
      {"a canvas sorted below",
       [&] { screen.front.GetComponent<Canvas>()->sortingOrder = -1; },
       {0, 0},
       {"Floor", "Card"}},
      {"an element moved to the canvas on top",
       [&] { card.GetTransform().SetParent(&screen.back.GetTransform()); },
       {0, 0},
       {"Card", "Floor"}},
  };
  // The changes add up in one scene, some undoing the one before, so each expected list depends on
  // the cases above it.
  for (const auto& c : cases) {
    c.make();
    // No frame runs between the change and this query, so a stale list would show here at once.
    EXPECT_EQ(screen.Hits(c.at), c.hits) << c.change;
  }
  // Shows that the counter does move, without which the equality checked earlier would prove
  // nothing.
  EXPECT_GT(CanvasUpdate::RaycastWalks(), walks);
}

// The release point decides only about the click. The up event goes to the handler that took the
// press, so Other, which spans x from 325 to 475, hears nothing when the pointer is released on
// it.
TEST(EventSystem, PressBubblesToTheNearestHandlerAndClickNeedsReleaseOnIt) {
  struct Case {
    const char* name;
    Vector2 press, release;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"release on the pressed handler", {0, 0}, {10, 10}, {"Card:down", "Card:up", "Card:click"}},
      {"release on another handler", {0, 0}, {400, 0}, {"Card:down", "Card:up"}},
      {"release over nothing", {0, 0}, {0, 800}, {"Card:down", "Card:up"}},
  };
  // Each case gets a fresh engine, so no pressed object or pointer state carries over from the
  // case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen;
    SceneObject& card = screen.Box("Card", screen.front, {0, 0}, {300, 300});
    screen.Box("Label", card, {0, 0}, {100, 100}, false);  // no handler: the press bubbles to Card
    screen.Box("Other", screen.front, {400, 0}, {150, 150});
    Events().clear();
    Input::PressPointer(Screen::At(c.press));
    screen.engine.Frames(1);
    // The game still sees the raw press.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverGameObject());
    // Press, move and release get a frame each, so the event system sees the pointer at its new
    // place before the button goes up.
    Input::MovePointer(Screen::At(c.release));
    screen.engine.Frames(1);
    Input::ReleasePointer(Screen::At(c.release));
    screen.engine.Frames(1);
    EXPECT_EQ(Events(), c.events);
  }
}

TEST(EventSystem, ATapSeenInOneFrameClicksAButtonOnce) {
  Screen screen;
  SceneObject& object = screen.Box("Buy", screen.front, {0, 0}, {300, 120}, false);
  Button& button = object.AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&clicks] { ++clicks; });
  Input::Tap(Screen::At({0, 0}));
  // The second frame would show a click delivered twice for the same tap.
  screen.engine.Frames(2);
  EXPECT_EQ(clicks, 1);
  // A button that is not interactable must ignore the same tap, so the count stays at 1.
  button.SetInteractable(false);
  Input::Tap(Screen::At({0, 0}));
  screen.engine.Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(screen.engine.Errors(), 0) << screen.engine.LogText();
}

TEST(EventSystem, ADragOverAButtonInAScrollViewScrollsAndCancelsTheClick) {
  Screen screen;
  SceneObject& view = screen.Box("View", screen.front, {0, 0}, {600, 600}, false);
  view.AddComponent<RectMask2D>();
  SceneObject& content = Element("Content", &view.GetTransform(), {0, 0}, {600, 1800});
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.content = &Rect(content);
  scroll.horizontal = false;
  // With inertia the content could glide on after the release, and the final position would no
  // longer equal the finger's path.
  scroll.inertia = false;
  Rect(content).SetAnchors({0.5f, 1}, {0.5f, 1});
  Rect(content).SetPivot({0.5f, 1});
  // Content now hangs from the view's top edge at y = 300. Item's centre, 150 below that, is at y
  // = 150, where the press lands.
  Rect(content).SetAnchoredPosition({});
  SceneObject& item = Element("Item", &content.GetTransform(), {0, -150}, {500, 200}, {0.5f, 1});
  AddImage(item);
  int clicks = 0;
  item.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
  screen.engine.Frames(1);

  Input::PressPointer(Screen::At({0, 150}));
  screen.engine.Frames(1);
  // The finger passes 190, 230, 270, 310 and 350. The last two lie above the view's top edge at
  // 300, yet the drag goes on. From 190 to 350 makes the 160 expected below, well within the 1200
  // units that content 1800 high can scroll in a view of 600.
  for (int step = 1; step <= 5; ++step) {
    Input::MovePointer(Screen::At({0, 150 + 40.f * float(step)}));
    screen.engine.Frames(1);
  }
  Input::ReleasePointer(Screen::At({0, 350}));
  screen.engine.Frames(1);
  EXPECT_EQ(clicks, 0);
  // The drag starts at the first move past the threshold (at 190) and follows the finger from there.
  EXPECT_NEAR(Rect(content).AnchoredPosition().y, 160, 1);
  EXPECT_GT(scroll.VerticalNormalizedPosition(), 0.1f);
}

}  // namespace
}  // namespace Engine
