// The window stack, its events and banner requests, and the scene items of the window controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_state.h"
#include "game/game_types.h"
#include "runtime/events/event_bus.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "ui/framework/ui_controller.h"
#include "ui/framework/ui_event.h"

namespace {

using Engine::SceneObject;

// Shared by the windows' own calls and the event listeners, so one list holds the order between
// the two. It outlives a single test, which is why the fixture clears it.
std::vector<std::string> journal;

// Turns arguments into a suffix for a journal line: an int 1 gives " 1", any other type gives "
// ?", and no arguments give an empty text, so the line is then just "show A".
std::string Names(const GameEntity::EventArgs& args) {
  std::string text;
  for (const Core::Any& arg : args) text += arg.Is<int>() ? " " + std::to_string(arg.Get<int>()) : " ?";
  return text;
}

// A window that writes down each Show and Hide before passing it on. The line is written ahead of
// the base call, so it stands before anything that call sets off.
template <class T>
class Probe : public UiWindowOf<T> {
 public:
  void Show(const GameEntity::EventArgs& args) override {
    journal.push_back("show " + this->Owner().name + Names(args));
    UiWindowOf<T>::Show(args);
  }
  void Hide() override {
    journal.push_back("hide " + this->Owner().name);
    UiWindowOf<T>::Hide();
  }
};

// Three separate classes are needed because windows are looked up by class and each class has its
// own Ins.
class WinA : public Probe<WinA> {
 public:
  REFLECT(WinA);
};
class WinB : public Probe<WinB> {
 public:
  REFLECT(WinB);
};
class WinC : public Probe<WinC> {
 public:
  REFLECT(WinC);
};
// The base named here is UIWindow; the Probe template between them has no description of its own.
void Describe(Core::TypeBuilder<WinA>& type) { type.Name("WinA", "Sample").Base<UIWindow>(); }
void Describe(Core::TypeBuilder<WinB>& type) { type.Name("WinB", "Sample").Base<UIWindow>(); }
void Describe(Core::TypeBuilder<WinC>& type) { type.Name("WinC", "Sample").Base<UIWindow>(); }

// The entity class that MarkItem takes as its target. A plain GameEntity is not a Mark, which the
// scene item test uses for a mismatch.
class Mark : public GameEntity {
 public:
  REFLECT(Mark);
};
void Describe(Core::TypeBuilder<Mark>& type) { type.Name("Mark", "Sample").Base<GameEntity>(); }

class MarkItem : public UISceneItemOf<Mark> {
 public:
  REFLECT(MarkItem);
};
void Describe(Core::TypeBuilder<MarkItem>& type) { type.Name("MarkItem", "Sample").Base<UISceneItem>(); }

// Windows authored active below the controller, as the game scene has them.
constexpr const char* Root = R"(name: Root
components:
- class: RectTransform
- class: Canvas
children:
- name: UIController
  components:
  - class: RectTransform
  - class: UIController
  children:
  - name: A
    components: [{class: RectTransform}, {class: WinA}]
  - name: B
    components: [{class: RectTransform}, {class: WinB}]
  - name: C
    components: [{class: RectTransform}, {class: WinC}]
)";

// Builds the window tree from the Root text anew for each test and records what the windows and
// the event bus report.
class UIControllerTest : public testing::Test {
 protected:
  UIControllerTest() {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    // Registered before the template is loaded, since Root names these classes only as text.
    Engine::ComponentClasses::Register<WinA>();
    Engine::ComponentClasses::Register<WinB>();
    Engine::ComponentClasses::Register<WinC>();
    Engine::ComponentClasses::Register<Mark>();
    Engine::ComponentClasses::Register<MarkItem>();
    // Emptied before the windows are created, so a Show or Hide call during their start would
    // leave a line for the first test to find.
    journal.clear();
    Engine::Resources::SetRoot(engine.DataFolder().Path());
    engine.DataFolder().Write("Root.yaml", Root);
    Engine::Instantiate(*Engine::Resources::Load<Engine::Template>("Root")->Root());
    ui = UIController::Ins.Get();
    for (UIEvent value : {UIEvent::ShowWindow, UIEvent::HideWindow}) {
      Zyn::Events::EventBus<UIEvent>::Listen(
          value, Zyn::Events::EventBus<UIEvent>::ValueArgsAction([](UIEvent event, const GameEntity::EventArgs& args) {
            // The event should carry exactly one argument, the window. Anything else is written as
            // "?", which makes the comparison of lines fail instead of reading a wrong type.
            UIWindow* const* window = args.size() == 1 ? args[0].TryGet<UIWindow*>() : nullptr;
            journal.push_back(std::string(event == UIEvent::ShowWindow ? "ShowWindow " : "HideWindow ") +
                              (window ? (*window)->Owner().name : "?"));
          }));
    }
  }

  // Names from the bottom of the stack to its top: {"A", "C"} means that C is the window on show.
  std::vector<std::string> Stack() const {
    std::vector<std::string> names;
    for (const auto& window : ui->WindowStack()) names.push_back(window->Owner().name);
    return names;
  }
  // Hands out the lines and empties the journal, so each check sees only what happened since the
  // last one. A bare call throws away the lines of a preparing step.
  static std::vector<std::string> Take() { return std::exchange(journal, {}); }

  Testing::TestEngine engine;
  UIController* ui = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(UIControllerTest, RegistersTheWindowsBelowItAfterTheirCreationAndHidesThemQuietly) {
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(WinA::Ins.Get(), nullptr);
  EXPECT_NE(WinC::Ins.Get(), nullptr);
  EXPECT_FALSE(WinA::Ins->Owner().ActiveSelf());
  EXPECT_FALSE(WinC::Ins->Owner().ActiveSelf());
  EXPECT_EQ(ui->GetWindow<WinB>(), WinB::Ins.Get());
  // The lookup goes by a window's own class: the shared base finds nothing, although all three
  // windows derive from it.
  EXPECT_EQ(ui->GetWindow<UIWindow>(), nullptr);
  // The windows are inactive by now, yet no line was written, so they were switched off without a
  // call to Hide.
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(ui->Current(), nullptr);
}

TEST_F(UIControllerTest, TheStackShowsOnlyItsTopAndAnnouncesEveryShowAndHide) {
  ui->ShowWindow<WinA>({Core::Any(1)});
  ui->ShowWindow<WinB>({Core::Any(2)});
  // A is hidden and its event sent before B is shown, so the two are not on show together.
  EXPECT_EQ(Take(), (Lines{"show A 1", "ShowWindow A", "hide A", "HideWindow A", "show B 2", "ShowWindow B"}));
  EXPECT_FALSE(WinA::Ins->Owner().ActiveSelf());
  EXPECT_EQ(ui->Current(), WinB::Ins.Get());
  // Every show asked for the bottom banner.
  EXPECT_NE(engine.LogText().find("banner"), std::string::npos);

  // B is already on top, so the call does nothing and the 9 reaches no one.
  ui->ShowWindow<WinB>({Core::Any(9)});
  EXPECT_TRUE(Take().empty());

  ui->HideWindow<WinB>();
  // A comes back as "show A" and not "show A 1": the arguments of its first show are not kept for
  // the return.
  EXPECT_EQ(Take(), (Lines{"hide B", "HideWindow B", "show A", "ShowWindow A"}));
  EXPECT_EQ(ui->Current(), WinA::Ins.Get());

  // Bringing back a window lower down hides those above it one by one, each pop showing the next; the new
  // arguments are dropped.
  ui->ShowWindow<WinB>();
  ui->ShowWindow<WinC>();
  Take();
  ui->ShowWindow<WinA>({Core::Any(5)});
  EXPECT_EQ(Take(), (Lines{"hide C", "HideWindow C", "show B", "ShowWindow B", "hide B", "HideWindow B", "show A",
                           "ShowWindow A"}));
  EXPECT_EQ(Stack(), (Lines{"A"}));

  // Hiding from the middle shows the top again.
  ui->ShowWindow<WinB>();
  ui->ShowWindow<WinC>();
  Take();
  ui->HideWindow<WinB>();
  // C was on top already and is shown once more without being hidden first, so a window's Show has
  // to bear being called twice in a row.
  EXPECT_EQ(Take(), (Lines{"hide B", "HideWindow B", "show C", "ShowWindow C"}));
  EXPECT_EQ(Stack(), (Lines{"A", "C"}));

  // A window off the stack is left alone even when visible; hiding everything keeps Current.
  WinB::Ins->Owner().SetActive(true);
  ui->HideWindow<WinB>();
  EXPECT_TRUE(Take().empty());
  ui->HideAllWindow();
  // The stack is emptied from the top down, and unlike the step-by-step return above, A is not
  // shown in between.
  EXPECT_EQ(Take(), (Lines{"hide C", "HideWindow C", "hide A", "HideWindow A"}));
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(ui->Current(), WinC::Ins.Get());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(UIControllerTest, SceneItemsComeFromTheUiPoolFollowTheirTargetAndGoBack) {
  SceneObject& cameraObject = SceneObject::Create("Camera");
  cameraObject.AddComponent<Engine::Camera>();
  cameraObject.tag = "MainCamera";
  // Moved back from the origin, where the target stands, so that the target lies away from the
  // camera's own position and has a usable screen point.
  cameraObject.GetTransform().SetPosition({0, 0, -10});

  SceneObject& itemTemplate = SceneObject::Create("Badge");
  // The template itself stays off, while the copies made from it are expected to be active.
  itemTemplate.SetActive(false);
  itemTemplate.AddComponent<MarkItem>().Offset = {0, 1, 0};
  SceneObject& other = SceneObject::Create("Other");
  other.AddComponent<MarkItem>();
  other.SetActive(false);

  SceneObject& targetObject = SceneObject::Create("Target");
  Mark& target = targetObject.AddComponent<Mark>();
  SceneObject& plain = SceneObject::Create("Plain");
  GameEntity& plainEntity = plain.AddComponent<GameEntity>();

  auto* first = ui->ShowSceneItem(*itemTemplate.GetComponent<MarkItem>(), &target);
  auto* second = ui->ShowSceneItem(*itemTemplate.GetComponent<MarkItem>(), &plainEntity);
  // Made from a second template but bound to the same target as the first, so the filter below can
  // pick it out by its address.
  auto* third = ui->ShowSceneItem(*other.GetComponent<MarkItem>(), &target);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(ui->SceneItemList().size(), 3u);
  EXPECT_EQ(&first->GetTransform().Parent()->Owner(), &ui->Owner());
  EXPECT_TRUE(first->Owner().ActiveSelf());
  EXPECT_EQ(first->TargetGeneric(), &target);
  // A typed item bound to an entity of another class has no target.
  EXPECT_EQ(second->Target.Get(), nullptr);

  // The item takes its place while frames run, not within ShowSceneItem itself.
  engine.Frames(2);
  // The offset is added in world space before the projection: a target at the origin is followed
  // at (0, 1, 0), and that point is turned into screen coordinates.
  const Core::Vector3 expected = Engine::Camera::Main()->WorldToScreenPoint(target.Position() + Core::Vector3{0, 1, 0});
  EXPECT_NEAR(first->Position().x, expected.x, 0.01f);
  EXPECT_NEAR(first->Position().y, expected.y, 0.01f);

  // The filter returns true for an item that should go. It is false only for the third, so two of
  // the three are given back.
  ui->HideAllSceneItem([&](UISceneItem& item) { return &item != third; });
  ASSERT_EQ(ui->SceneItemList().size(), 1u);
  EXPECT_EQ(ui->SceneItemList()[0].Get(), third);
  EXPECT_FALSE(first->Owner().ActiveSelf());
  // A given-back item is spawned again before a new copy is made, and rebound.
  auto* again = ui->ShowSceneItem(*itemTemplate.GetComponent<MarkItem>(), &target);
  // Both given-back copies come from this template, and the test leaves open which of them the
  // pool hands out first.
  EXPECT_TRUE(again == first || again == second);

  ui->ShowWindow<WinA>();
  Take();
  // Clears both kinds at once: the third item and the reused one go from the item list, and A
  // leaves the stack with its usual hide and event.
  ui->HideAll();
  EXPECT_TRUE(ui->SceneItemList().empty());
  EXPECT_TRUE(ui->WindowStack().empty());
  EXPECT_EQ(Take(), (Lines{"hide A", "HideWindow A"}));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(UIControllerTest, AnAutoVisibleChildShowsOnlyWhilePlayingAndTheTargetIsActive) {
  SceneObject& cameraObject = SceneObject::Create("Camera");
  cameraObject.AddComponent<Engine::Camera>();
  cameraObject.tag = "MainCamera";
  SceneObject& managerObject = SceneObject::Create("GameManager");
  // Kept off until the GameState stands beside the manager, so neither starts without the other.
  managerObject.SetActive(false);
  managerObject.AddComponent<GameState>();
  GameManager& game = managerObject.AddComponent<GameManager>();
  managerObject.SetActive(true);

  SceneObject& itemTemplate = SceneObject::Create("Badge");
  itemTemplate.SetActive(false);
  SceneObject& child = SceneObject::Create("Visible");
  child.GetTransform().SetParent(&itemTemplate.GetTransform());
  MarkItem& templateItem = itemTemplate.AddComponent<MarkItem>();
  // The reference points at a child inside the template, so each copy needs it turned towards its
  // own child.
  templateItem.AutoVisibleTrans = Core::Ref<Engine::Transform>(&child.GetTransform());

  SceneObject& targetObject = SceneObject::Create("Target");
  Mark& target = targetObject.AddComponent<Mark>();
  MarkItem* item = ui->ShowSceneItem(templateItem, &target);
  ASSERT_NE(item, nullptr);
  SceneObject& visible = item->AutoVisibleTrans->Owner();
  // If the copy still pointed at the template's child, the cases below would watch and switch the
  // wrong object.
  ASSERT_NE(&visible, &child);

  struct Case {
    GamePhaseType phase;
    bool targetActive;
    bool shown;
  };
  // Both conditions are needed: the first case fails on the phase alone, the last on the inactive
  // target alone, and only the middle one, playing with an active target, shows the child.
  for (const Case& c : {Case{GamePhaseType::Ready, true, false}, Case{GamePhaseType::Gaming, true, true},
                        Case{GamePhaseType::Gaming, false, false}}) {
    // Written straight to the field and not through Enter, because this scene has no phase
    // handlers.
    game.GamePhase = c.phase;
    targetObject.SetActive(c.targetActive);
    engine.Frames(2);
    // Reads the child's own switch, so the result does not depend on whether the item above it is
    // active.
    EXPECT_EQ(visible.ActiveSelf(), c.shown) << int(c.phase) << c.targetActive;
  }
}

}  // namespace
