// The tab control, the persisted countdown and the texture scroll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh_label.h"
#include "game/flow/game_event.h"
#include "game/game_types.h"
#include "runtime/events/event_bus.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "ui/helpers/c_helper.h"
#include "ui/widgets/countdown_show.h"
#include "ui/widgets/scroll.h"
#include "ui/widgets/ui_press_scale.h"
#include "ui/widgets/ui_refused_tap.h"
#include "ui/widgets/ui_tab.h"

namespace {

using Engine::SceneObject;

// Shared by the tab callbacks, the bus listener and Counter, so that one list shows the order of
// calls across all of them. It outlives a test, which is why the fixture empties it.
std::vector<std::string> journal;

// A target for events that name their method as a string: a call of Hit leaves its argument in the
// journal.
class Counter : public Engine::Component {
 public:
  void Hit(std::string what) { journal.push_back(what); }
  REFLECT(Counter);
};
// The string "Hit" given here is what the countdown's event entries look up, so the two must stay
// the same.
void Describe(Core::TypeBuilder<Counter>& type) {
  type.Name("Counter", "Sample").Base<Engine::Component>().Method("Hit", &Counter::Hit, {"what"});
}

class WidgetsTest : public testing::Test {
 protected:
  // The engine member is already built when this body runs. The types are still registered before
  // a test adds its first component, which is what counts for the lookup by name.
  WidgetsTest() {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    Engine::ComponentClasses::Register<Counter>();
    journal.clear();
  }
  Testing::TestEngine engine;
};

// Follows the tab control through its first activation, a change by code, a change by tap, a tap
// on the tab already open and an index out of range.
TEST_F(WidgetsTest, TabsSwitchPagesTintButtonsAndAnnounceEveryClick) {
  Engine::Display::SetScreenSize(540, 960);
  SceneObject& canvas = SceneObject::CreateWith<Engine::RectTransform>("Canvas");
  canvas.AddComponent<Engine::Canvas>();
  SceneObject& tabsObject = SceneObject::CreateWith<Engine::RectTransform>("Tabs");
  tabsObject.GetTransform().SetParent(&canvas.GetTransform(), false);
  // Kept inactive while the tabs are filled in, so the control first comes up with its full list
  // and can select a page.
  tabsObject.SetActive(false);
  auto& tabs = tabsObject.AddComponent<Zyn::UI::UITab>();
  tabs.ActiveColor = Core::Color::white;
  tabs.DeActiveColor = Core::Color::gray;
  std::vector<SceneObject*> buttons, panels;
  for (int i = 0; i < 3; ++i) {
    SceneObject& button = SceneObject::CreateWith<Engine::RectTransform>("Tab" + std::to_string(i));
    button.GetTransform().SetParent(&tabsObject.GetTransform(), false);
    auto& rect = static_cast<Engine::RectTransform&>(button.GetTransform());
    rect.SetSizeDelta({200, 100});
    // Centres lie at -300, 0 and 300 with a width of 200. That leaves 100 units between
    // neighbours, so a tap on one centre cannot land on another button.
    rect.SetAnchoredPosition({float(i - 1) * 300, 0});
    button.AddComponent<Engine::Image>();
    SceneObject& panel = SceneObject::Create("Page" + std::to_string(i));
    panel.GetTransform().SetParent(&tabsObject.GetTransform());
    buttons.push_back(&button);
    panels.push_back(&panel);
    Zyn::UI::UITabItem item;
    item.TabButton = Core::Ref<SceneObject>(&button);
    item.TabPanel = Core::Ref<SceneObject>(&panel);
    // The index is captured by value, because the callbacks run long after the loop variable has
    // changed and gone.
    item.OnTabSelect = [i] { journal.push_back("select " + std::to_string(i)); };
    item.OnTabDeselect = [i] { journal.push_back("deselect " + std::to_string(i)); };
    tabs.Tabs.push_back(item);
  }
  // Listening starts before the activation below, so an announcement made by the first selection
  // would show up in the journal.
  Zyn::Events::EventBus<GameEvent>::Listen(GameEvent::SwitchTab, Core::Action([] { journal.push_back("SwitchTab"); }));
  tabsObject.SetActive(true);
  // Coming up selects tab 0 with no deselect before it and no SwitchTab.
  EXPECT_EQ(journal, (std::vector<std::string>{"select 0"}));
  EXPECT_EQ(tabs.Index, 0);
  engine.Frames(2);

  journal.clear();
  // The change by code accounts for "deselect 0" and "select 1" and announces nothing. The tap
  // adds "deselect 1" and "select 2", then SwitchTab last, so listeners hear of it after the page
  // has changed.
  tabs.ActiveTab(1);
  engine.Tap(engine.ScreenPoint("Tab2"));
  EXPECT_EQ(journal, (std::vector<std::string>{"deselect 0", "select 1", "deselect 1", "select 2", "SwitchTab"}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(panels[size_t(i)]->ActiveSelf(), i == 2) << i;
    EXPECT_EQ(buttons[size_t(i)]->GetComponent<Engine::Image>()->Color(),
              i == 2 ? Core::Color::white : Core::Color::gray)
        << i;
  }
  // The active tab announces the click and changes nothing; an index past the pages does nothing.
  journal.clear();
  engine.Tap(engine.ScreenPoint("Tab2"));
  // With three pages the valid indexes are 0 to 2, so 3 is the first one past the end.
  tabs.ActiveTab(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"SwitchTab"}));
  EXPECT_EQ(tabs.Index, 2);
}

// A held button shrinks and springs back on release; a tap on a button that does not take it shakes the button and
// flashes it, and a button that takes it is left alone.
TEST_F(WidgetsTest, AButtonShowsItsPressAndARefusedTapShakes) {
  Engine::Display::SetScreenSize(540, 960);
  SceneObject& canvas = SceneObject::CreateWith<Engine::RectTransform>("Canvas");
  canvas.AddComponent<Engine::Canvas>();
  SceneObject& object = SceneObject::CreateWith<Engine::RectTransform>("Buy");
  object.GetTransform().SetParent(&canvas.GetTransform(), false);
  static_cast<Engine::RectTransform&>(object.GetTransform()).SetSizeDelta({300, 120});
  object.AddComponent<Engine::Image>();
  auto& press = object.AddComponent<UIPressScale>();
  auto& button = object.AddComponent<Engine::Button>();
  auto& refusal = object.AddComponent<UIRefusedTap>();
  int clicks = 0;
  button.onClick.AddListener(Core::Action([&clicks] { ++clicks; }));
  engine.Frames(2);

  const Core::Vector2 at = engine.ScreenPoint("Buy");
  engine.Press(at);
  // Ten frames give the shrink time to finish, so the factor can be compared with PressedScale
  // itself and not with a value on the way there.
  engine.Frames(10);
  EXPECT_FLOAT_EQ(press.Factor(), press.PressedScale);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, press.PressedScale);
  // Released on the point where it was pressed, which makes it a click as well as the end of the
  // hold.
  engine.Release(at);
  engine.Frames(10);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(refusal.Refusing()) << "a tap the button takes is not refused";
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1);

  // From here the button no longer takes taps. The click count has to stay at 1 while the refusal
  // starts.
  button.SetInteractable(false);
  // Taken before the tap, because the shake moves this same position. The last comparison is
  // exact, so an offset left behind by the shake would fail it.
  const Core::Vector3 rest = object.GetTransform().LocalPosition();
  engine.Tap(at);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(refusal.Refusing());
  EXPECT_NE(object.GetTransform().LocalPosition().x, rest.x) << "it shakes";
  engine.Frames(30);
  EXPECT_FALSE(refusal.Refusing());
  EXPECT_EQ(object.GetTransform().LocalPosition(), rest) << "and comes to rest where it was";
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// Runs a countdown of 100 seconds twice: once with no stored start, so it is over at once, and
// once from a restart.
TEST_F(WidgetsTest, ACountdownContinuesFromItsStoredStartAndRaisesItsEventOnce) {
  SceneObject& object = SceneObject::CreateWith<Engine::RectTransform>("Countdown");
  // Inactive until key, wait and events are set, because the countdown acts on them as soon as it
  // comes up.
  object.SetActive(false);
  auto& label = object.AddComponent<Engine::TextMeshLabel>();
  auto& counter = object.AddComponent<Counter>();
  auto& countdown = object.AddComponent<CountdownShow>();
  countdown.key = "BoxCountdown";
  countdown.mWaitSecond = 100;
  // An entry holds the target, the name of its method and the argument. The argument's type has to
  // match the std::string that Hit takes.
  countdown.mEvent.push_back({Core::Ref<Core::Object>(&counter), "Hit", Core::Any(std::string("out"))});
  countdown.mRestartEvent.push_back({Core::Ref<Core::Object>(&counter), "Hit", Core::Any(std::string("restart"))});
  object.SetActive(true);
  engine.Frames(2);
  // Never restarted: it started at the epoch and has run out.
  EXPECT_TRUE(countdown.mStop);
  EXPECT_EQ(label.GetText(), "00:00:00");
  // Coming up raises the restart event first, although Restart was not called, and then the end
  // event, as the time has already run out.
  EXPECT_EQ(journal, (std::vector<std::string>{"restart", "out"}));

  journal.clear();
  countdown.Restart();
  // 100 - 30 leaves 70 seconds, shown as 00:01:10.
  engine.Seconds(30);
  EXPECT_EQ(label.GetText(), "00:01:10");
  // 30 + 71 = 101 seconds, just past the wait of 100. The further five seconds show that the end
  // event is not raised a second time.
  engine.Seconds(71);
  EXPECT_EQ(label.GetText(), "00:00:00");
  engine.Seconds(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"restart", "out"}));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(WidgetsTest, ScrollMovesTheTextureWithGameTime) {
  SceneObject& water = SceneObject::Create("Water");
  auto& renderer = water.AddComponent<Engine::MeshRenderer>();
  // The offset belongs to the renderer's material, so one has to be there before the scroll runs
  // and before the test reads it.
  CHelper::AddMaterial(&renderer, "Standard", 0);
  auto& scroll = water.AddComponent<Scroll>();
  scroll.ScrollX = 0.5f;
  scroll.ScrollY = 0;
  engine.Seconds(4);
  const Core::Vector2 offset = renderer.Material()->MainTextureOffset();
  // 0.5 per second over 4 seconds gives 2, which also shows that the offset is not wrapped back
  // into 0 to 1. The tolerance of 0.05 allows for a tenth of a second of difference in time.
  EXPECT_NEAR(offset.x, 2, 0.05f);
  EXPECT_EQ(offset.y, 0);
}

}  // namespace
