/*
 * Tests how methods marked in a type's reflection data become bus handlers without explicit Listen
 * calls. A component derived from MonoListener listens while its object is active, and an
 * ObjectListener from construction to destruction. Describe attaches the marks, and the listener
 * base registers the marked methods with the object as target. The tests then dispatch on the bus
 * and compare the journal, where the name prefix tells objects apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "runtime/events/event_bus.h"
#include "runtime/events/listen_attribute.h"
#include "runtime/events/mono_listener.h"
#include "runtime/events/object_listener.h"

namespace Zyn::Events {
namespace {

enum class GameEvent { Win, Lose, Upgrade };
REFLECT_ENUM(GameEvent, Win, Lose, Upgrade);
enum class Five { A, B, C, D, E };
REFLECT_ENUM(Five, A, B, C, D, E);

std::vector<std::string> journal;

class Hud : public MonoListener {
 public:
  void OnResult(GameEvent eventType) { journal.push_back(name + (eventType == GameEvent::Win ? " win" : " lose")); }
  void OnAny(Five value, EventArgs args) {
    journal.push_back(name + " five " + std::to_string(int(value)) + "/" + std::to_string(args.size()));
  }
  void OnTeam() { journal.push_back(name + " team"); }
  std::string name = "hud";
  REFLECT(Hud);

 protected:
  void OnHidden() { journal.push_back(name + " hidden"); }
};

void Describe(TypeBuilder<Hud>& type) {
  // A Mark or NonPublic applies to the Method just before it, so the order of this chain matters.
  // OnResult listens to two values, OnAny to the whole of Five with priority 3, and OnTeam to
  // Upgrade in the group "red".
  type.Name("Hud", "Sample")
      .Base<MonoListener>()
      .Method("OnResult", &Hud::OnResult, {"eventType"})
      .Mark(ListenAttribute(std::vector<Any>{Any(GameEvent::Win), Any(GameEvent::Lose)}))
      .Method("OnAny", &Hud::OnAny, {"value", "args"})
      .Mark(ListenTypeAttribute::Of<Five>(3))
      .Method("OnTeam", &Hud::OnTeam)
      .Mark(ListenGroupAttribute(GameEvent::Upgrade, std::string("red")))
      .Method("OnHidden", &Hud::OnHidden)
      .NonPublic()
      .Mark(ListenAttribute(GameEvent::Upgrade));
}

// A derived class: its base's non-public marked method is not registered, its public ones are.
class BigHud : public Hud {
 public:
  REFLECT(BigHud);
};
void Describe(TypeBuilder<BigHud>& type) { type.Name("BigHud", "Sample").Base<Hud>(); }

class EventListenerTest : public testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
};

TEST_F(EventListenerTest, MarkedMethodsListenWhileTheComponentIsActive) {
  SceneObject& object = SceneObject::Create("hud");
  object.AddComponent<Hud>();
  EventBus<GameEvent>::Dispatch(GameEvent::Win);
  EventBus<GameEvent>::Dispatch(GameEvent::Lose);
  // The Win sent while inactive leaves no entry. After reactivation Lose appears once, so the
  // methods were registered again without doubling.
  object.SetActive(false);
  EventBus<GameEvent>::Dispatch(GameEvent::Win);
  object.SetActive(true);
  EventBus<GameEvent>::Dispatch(GameEvent::Lose);
  EXPECT_EQ(journal, (std::vector<std::string>{"hud win", "hud lose", "hud lose"}));
  DestroyImmediate(object);
  EventBus<GameEvent>::Dispatch(GameEvent::Win);
  EXPECT_EQ(journal.size(), 3u);
  EXPECT_FALSE(EventBus<GameEvent>::Contains(GameEvent::Win));
}

TEST_F(EventListenerTest, EnumerationAndGroupMarks) {
  SceneObject& object = SceneObject::Create("hud");
  object.AddComponent<Hud>();
  // The single mark for the enumeration gives each value its own handler, checked here on the
  // first and the last.
  EXPECT_EQ(EventBus<Five>::Get(Five::E).size(), 1u);
  EXPECT_EQ(EventBus<Five>::Get(Five::A)[0]->Priority, 3);
  EventBus<Five>::Dispatch(Five::C, {Any(1)});
  // A dispatch without a group does not filter, so it reaches OnTeam as well as OnHidden. The
  // group "red" then reaches OnTeam alone and "blue" reaches no one, which makes four entries in
  // all.
  EventBus<GameEvent>::Dispatch(GameEvent::Upgrade);
  EventBus<GameEvent>::DispatchGroup(GameEvent::Upgrade, std::string("red"));
  EventBus<GameEvent>::DispatchGroup(GameEvent::Upgrade, std::string("blue"));
  EXPECT_EQ(journal, (std::vector<std::string>{"hud five 2/1", "hud team", "hud hidden", "hud team"}));
}

TEST_F(EventListenerTest, TheSecondObjectRegistersFromTheCacheAndBaseNonPublicMethodsAreLeftOut) {
  SceneObject& first = SceneObject::Create("a");
  SceneObject& second = SceneObject::Create("b");
  first.AddComponent<BigHud>().name = "a";
  second.AddComponent<BigHud>().name = "b";
  // Comparing addresses shows that the list of marked methods is kept per type and not built anew
  // for each request.
  EXPECT_EQ(&EventListener::MarkedMethods(Type::Of<BigHud>()), &EventListener::MarkedMethods(Type::Of<BigHud>()));
  EventBus<GameEvent>::Dispatch(GameEvent::Upgrade);
  EventBus<GameEvent>::Dispatch(GameEvent::Win);
  // Upgrade gives no "hidden" entry, although a plain Hud gives one: OnHidden is non-public and
  // belongs to the base here.
  EXPECT_EQ(journal, (std::vector<std::string>{"a team", "b team", "a win", "b win"}));
}

TEST_F(EventListenerTest, DeRegisterAlsoRemovesWhatOthersRegisteredForTheSameTarget) {
  SceneObject& object = SceneObject::Create("hud");
  Hud& hud = object.AddComponent<Hud>();
  // Registered by hand, not through a mark. Deactivating removes handlers by target, so this one
  // goes too, while the action below has no target and stays.
  EventBus<GameEvent>::Listen(GameEvent::Lose, hud, *Type::Of<Hud>().FindMethod("OnTeam"));
  EventBus<GameEvent>::Listen(GameEvent::Lose, Core::Action([] { journal.push_back("other"); }));
  object.SetActive(false);
  EventBus<GameEvent>::Dispatch(GameEvent::Lose);
  EXPECT_EQ(journal, std::vector<std::string>{"other"});
}

class Quest : public ObjectListener {
 public:
  // Hands itself to the base as the target whose marked methods are to listen.
  Quest() : ObjectListener(this) {}
  void OnWin() { journal.push_back("quest"); }
  REFLECT(Quest);
};
void Describe(TypeBuilder<Quest>& type) {
  type.Name("Quest", "Sample").Method("OnWin", &Quest::OnWin).Mark(ListenAttribute(GameEvent::Win));
}

TEST_F(EventListenerTest, AnObjectListenerListensFromConstructionToDestruction) {
  {
    // The block ends the quest's life between two dispatches, so a single entry shows that its
    // destruction removed the handler.
    Quest quest;
    EventBus<GameEvent>::Dispatch(GameEvent::Win);
  }
  EventBus<GameEvent>::Dispatch(GameEvent::Win);
  EXPECT_EQ(journal, std::vector<std::string>{"quest"});
}

}  // namespace
}  // namespace Zyn::Events
