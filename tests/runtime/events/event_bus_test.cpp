/*
 * Tests the static event bus for one enumeration: who is called, in what order, with which
 * arguments, and what happens when a handler fails or the list changes during a dispatch. Handlers
 * are either callables or reflected methods bound to a Target, and they report by appending to the
 * shared journal, which the tests compare as a whole. The EventBusCallback hooks count errors,
 * dispatches and removals from outside the handlers. Order in the journal is the order of the
 * calls, so a test with several dispatches clears it in between.
 */
#include "runtime/events/event_bus.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/events/event_bus_callback.h"

namespace Zyn::Events {
namespace {

// Far leaves a wide gap after Upgrade (2), so the tests also cover a value that is no small, dense
// index.
enum class GameEvent { Win, Lose, Upgrade, Far = 1000 };
REFLECT_ENUM(GameEvent, Win, Lose, Upgrade, Far);

using Bus = EventBus<GameEvent>;
std::vector<std::string> journal;

Core::Action Note(std::string name) {
  // name is copied into the action, which runs long after this call has returned.
  return Core::Action([name] { journal.push_back(name); });
}

class Target : public Object {
 public:
  void Both(GameEvent eventType, EventArgs args) {
    // Writes the enumerator's name and the number of arguments, so Win without arguments gives
    // "Win:0". ValueOnly writes the number instead, "value 0".
    journal.push_back(Type::Of<GameEvent>().EnumName(int64_t(eventType)) + ":" + std::to_string(args.size()));
  }
  void ValueOnly(GameEvent eventType) { journal.push_back("value " + std::to_string(int(eventType))); }
  void Two(int a, std::string b) { journal.push_back("two " + std::to_string(a) + b); }
  void More(GameEvent eventType, int a, std::string b, int c) {
    journal.push_back("more " + std::to_string(int(eventType)) + std::to_string(a) + b + std::to_string(c) + ".");
  }
  void Fail() { throw std::runtime_error("broken"); }
  REFLECT(Target);
};

void Describe(TypeBuilder<Target>& type) {
  // The parameter names are data used when a dispatch binds arguments: Both gets the whole list
  // through args, while Two gets single arguments through a and b. Changing a name here can change
  // what a method receives.
  type.Name("Target", "Sample")
      .Method("Both", &Target::Both, {"eventType", "args"})
      .Method("ValueOnly", &Target::ValueOnly, {"eventType"})
      .Method("Two", &Target::Two, {"a", "b"})
      .Method("More", &Target::More, {"e", "a", "b", "c"})
      .Method("Fail", &Target::Fail);
}

// name must be a method that Describe registers, since the result is dereferenced unchecked.
const MethodInfo& MethodOf(const char* name) { return *Type::Of<Target>().FindMethod(name); }

class EventBusTest : public testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
};

TEST_F(EventBusTest, HandlersRunByDescendingPriorityAndRegistrationOrderAmongEquals) {
  Bus::Listen(GameEvent::Win, Note("a"));
  Bus::Listen(GameEvent::Win, Note("b"));
  Bus::Listen(GameEvent::Win, Note("c"));
  Bus::Dispatch(GameEvent::Win);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));

  journal.clear();
  Bus::Listen(GameEvent::Upgrade, Note("p0"), {}, 0);
  Bus::Listen(GameEvent::Upgrade, Note("p20"), {}, 20);
  Bus::Listen(GameEvent::Upgrade, Note("p5"), {}, 5);
  Bus::Listen(GameEvent::Upgrade, Note("late0"), {}, 0);
  // Brings the total to 24 handlers. Common std::sort implementations insert-sort short ranges,
  // which keeps equal items in order by luck, so a short list could not show that the sort is
  // stable.
  for (int i = 0; i < 20; ++i) Bus::Listen(GameEvent::Upgrade, Note("x" + std::to_string(i)), {}, 5);
  Bus::Dispatch(GameEvent::Upgrade);
  std::vector<std::string> expected{"p20", "p5"};
  for (int i = 0; i < 20; ++i) expected.push_back("x" + std::to_string(i));
  expected.insert(expected.end(), {"p0", "late0"});
  EXPECT_EQ(journal, expected) << "the sort is stable beyond 16 handlers too";
}

TEST_F(EventBusTest, UnheardValuesLeaveAnEmptyGroupAndDuplicatesRunTwice) {
  Bus::Dispatch(GameEvent::Far);
  EXPECT_FALSE(Bus::Contains(GameEvent::Far));
  EXPECT_TRUE(Bus::Get(GameEvent::Far).empty());

  // One action registered twice is two handlers, and both run. Removal matches by the action, so
  // it takes both.
  Core::Action twice = Note("twice");
  Bus::Listen(GameEvent::Far, twice);
  Bus::Listen(GameEvent::Far, twice);
  Bus::Dispatch(GameEvent::Far);
  EXPECT_EQ(journal.size(), 2u);
  Bus::Remove(GameEvent::Far, twice);
  EXPECT_FALSE(Bus::Contains(GameEvent::Far)) << "one removal takes both";
}

TEST_F(EventBusTest, InterruptStopsTheDispatchEvenWhenItsHandlerFails) {
  int errors = 0, dispatched = 0;
  EventBusCallback::OnError = [&](const EventHandler&, const EventKey&, const EventArgs&, const std::exception& e) {
    ++errors;
    EXPECT_STREQ(e.what(), "broken");
  };
  EventBusCallback::OnDispatched = [&](const EventHandler&, const EventKey&, const EventArgs&) { ++dispatched; };
  Target target;
  Bus::Listen(GameEvent::Lose, target, MethodOf("Fail"));
  Bus::Listen(GameEvent::Lose, Note("after the failure"));
  Bus::Dispatch(GameEvent::Lose);
  EXPECT_EQ(errors, 1);
  // The failing handler counts as dispatched too, and its exception does not keep the next one
  // from running.
  EXPECT_EQ(dispatched, 2);
  EXPECT_EQ(journal, std::vector<std::string>{"after the failure"});

  journal.clear();
  // Priority 9 puts the failing handler first, and the last argument makes it interrupt. The
  // dispatch must stop after it although it threw, so the second handler leaves no entry.
  Bus::Listen(GameEvent::Win, target, MethodOf("Fail"), {}, 9, true);
  Bus::Listen(GameEvent::Win, Note("never"));
  Bus::Dispatch(GameEvent::Win);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(errors, 2);
}

TEST_F(EventBusTest, MethodParametersBindByTheirNamesAndCounts) {
  Target target;
  for (const char* name : {"Both", "ValueOnly", "Two", "More"}) Bus::Listen(GameEvent::Upgrade, target, MethodOf(name));
  // The event value 2 goes to the first parameter of ValueOnly and More, while Two has none for it
  // and takes 4 and "x" as they are. More needs a third argument that was not passed and gets 0,
  // hence "more 24x0.".
  Bus::Dispatch(GameEvent::Upgrade, {Any(4), Any(std::string("x"))});
  EXPECT_EQ(journal, (std::vector<std::string>{"Upgrade:2", "value 2", "two 4x", "more 24x0."}));

  int errors = 0;
  EventBusCallback::OnError = [&](const EventHandler&, const EventKey&, const EventArgs&, const std::exception&) {
    ++errors;
  };
  journal.clear();
  // The text cannot become the int a, so Two and More fail, each on its own. Both and ValueOnly
  // convert no single argument and still run.
  Bus::Dispatch(GameEvent::Upgrade, {Any(std::string("not a number")), Any(1)});
  EXPECT_EQ(errors, 2) << "Two and More cannot bind a text to an int";
  EXPECT_EQ(journal, (std::vector<std::string>{"Upgrade:2", "value 2"}));
}

TEST_F(EventBusTest, TargetedDispatchesCallOnlyMatchingHandlers) {
  Target a, b;
  // Three kinds of handler: a has a target and the group "red", b has a target but no group, and
  // the plain action has neither.
  Bus::Listen(GameEvent::Win, a, MethodOf("ValueOnly"), std::string("red"));
  Bus::Listen(GameEvent::Win, b, MethodOf("Both"));
  Bus::Listen(GameEvent::Win, Note("plain"));
  Bus::DispatchGroup(GameEvent::Win, std::string("red"));
  EXPECT_EQ(journal, std::vector<std::string>{"value 0"});
  journal.clear();
  // An empty group selects the handlers registered without one, not all of them.
  Bus::DispatchGroup(GameEvent::Win, Any());
  EXPECT_EQ(journal, (std::vector<std::string>{"Win:0", "plain"}));
  journal.clear();
  Bus::DispatchTo(GameEvent::Win, &b);
  EXPECT_EQ(journal, std::vector<std::string>{"Win:0"});
  journal.clear();
  // A null target selects handlers that have no target. The cast makes the argument a target
  // pointer rather than a predicate like the one below.
  Bus::DispatchTo(GameEvent::Win, static_cast<const void*>(nullptr));
  EXPECT_EQ(journal, std::vector<std::string>{"plain"});
  journal.clear();
  Bus::DispatchTo(GameEvent::Win, Delegate<bool(const void*)>([&](const void* t) { return t == &a; }));
  EXPECT_EQ(journal, std::vector<std::string>{"value 0"});
  EXPECT_EQ(Bus::Get(GameEvent::Win, &a).size(), 1u);
}

TEST_F(EventBusTest, RemovingOrResortingDuringADispatchNeitherSkipsNorRepeats) {
  std::vector<EventHandler*> handlers;
  Core::Action second = Note("second");
  // Captures itself by reference in order to remove itself while it runs. The two handlers it adds
  // must wait for a later dispatch, even the one whose priority 50 would sort it to the front.
  Core::Action first([&] {
    journal.push_back("first");
    Bus::Remove(GameEvent::Lose, first);
    Bus::Listen(GameEvent::Lose, Note("added, high"), {}, 50);
    Bus::Listen(GameEvent::Lose, Note("added"));
  });
  Bus::Listen(GameEvent::Lose, first);
  Bus::Listen(GameEvent::Lose, second);
  Bus::Listen(GameEvent::Lose, Note("third"));
  Bus::Dispatch(GameEvent::Lose);
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "third"}));

  journal.clear();
  // Removes a handler that is still waiting in the same dispatch. Walking a plain copy of the list
  // would call it anyway, so removal has to be noticed during the walk.
  Core::Action removesLater([&] {
    journal.push_back("removes later");
    Bus::Remove(GameEvent::Far, second);
  });
  Bus::Listen(GameEvent::Far, removesLater);
  Bus::Listen(GameEvent::Far, second);
  Bus::Dispatch(GameEvent::Far);
  EXPECT_EQ(journal, std::vector<std::string>{"removes later"}) << "a removed handler that has not run is skipped";
}

TEST_F(EventBusTest, RemovalByTargetAndMethodSparesHandlersWithoutTarget) {
  Target target;
  int removed = 0;
  EventBusCallback::OnRemoved = [&](const EventHandler&) { ++removed; };
  Bus::Listen(GameEvent::Win, target, MethodOf("ValueOnly"));
  Bus::Listen(GameEvent::Win, target, MethodOf("Both"));
  Bus::Listen(GameEvent::Win, Note("no target"));
  // Matches target and method together, so the same target's Both stays, as does the handler
  // without a target.
  Bus::Remove(GameEvent::Win, target, MethodOf("ValueOnly"));
  EXPECT_EQ(removed, 1);
  Bus::Dispatch(GameEvent::Win);
  EXPECT_EQ(journal, (std::vector<std::string>{"Win:0", "no target"}));
  // Given a target, this removes Both and reports it, which makes 2. Without one, the call below
  // empties the bus and OnRemoved stays silent.
  Bus::Dispatcher().RemoveAllListener(&target);
  EXPECT_EQ(Bus::Get(GameEvent::Win).size(), 1u);
  Bus::Dispatcher().RemoveAllListener();
  EXPECT_FALSE(Bus::Contains(GameEvent::Win));
  EXPECT_EQ(removed, 2) << "emptying everything tells no one";
}

TEST_F(EventBusTest, TypedCallablesAndWholeEnumerationHandlers) {
  std::vector<int> seen;
  Bus::ValueAction value([&](GameEvent e) { seen.push_back(int(e)); });
  Bus::ValueArgsAction valueArgs(
      [&](GameEvent e, const EventArgs& args) { seen.push_back(int(e) * 10 + int(args.size())); });
  Bus::ArgsAction argsOnly([&](const EventArgs& args) { seen.push_back(int(args.size())); });
  Bus::Listen(GameEvent::Lose, value);
  Bus::Listen(GameEvent::Lose, valueArgs);
  Bus::Listen(GameEvent::Lose, argsOnly);
  // Registered for the enumeration as a whole, apart from the handlers of single values. Contains
  // and Remove without a value refer to this set.
  Bus::Listen(value);
  Bus::Dispatch(GameEvent::Lose, {Any(1), Any(2)});
  // Lose is 1 and there are two arguments: the value alone gives 1, value and arguments give 1 *
  // 10 + 2 = 12, and arguments alone give 2. A second 1 would mean the whole-enumeration handler
  // had run.
  EXPECT_EQ(seen, (std::vector<int>{1, 12, 2})) << "whole-enumeration handlers are not dispatched";
  EXPECT_TRUE(Bus::Contains());
  Bus::Remove(GameEvent::Lose, valueArgs);
  Bus::Remove(value);
  EXPECT_FALSE(Bus::Contains());
  // value was also registered for Lose itself, and that handler survives the removal from the
  // whole enumeration. With argsOnly it makes two.
  EXPECT_EQ(Bus::Get(GameEvent::Lose).size(), 2u);
}

TEST_F(EventBusTest, DestroyedTargetsFailInsteadOfBeingCalled) {
  int errors = 0;
  EventBusCallback::OnError = [&](const EventHandler&, const EventKey&, const EventArgs&, const std::exception&) {
    ++errors;
  };
  {
    // Ends its life inside this block while its handler stays registered. The dispatch must detect
    // that and report an error instead of calling into a dead object.
    Target gone;
    Bus::Listen(GameEvent::Win, gone, MethodOf("ValueOnly"));
  }
  Bus::Dispatch(GameEvent::Win);
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(journal.empty());
}

// The bus's own dispatch calls typed callables directly; the dispatcher's, reached with a key alone, through each
// handler. Both must call the same handlers in the same order, report the same failures and stop at the same place.
TEST_F(EventBusTest, TheTypedAndTheKeyedDispatchAgreeOnOrderFailuresAndInterrupts) {
  std::vector<std::string> errors;
  EventBusCallback::OnError = [&](const EventHandler&, const EventKey&, const EventArgs&, const std::exception& e) {
    errors.push_back(e.what());
  };
  int dispatched = 0;
  EventBusCallback::OnDispatched = [&](const EventHandler&, const EventKey&, const EventArgs&) { ++dispatched; };
  Target target;
  Bus::Listen(GameEvent::Upgrade,
              Bus::ArgsAction([](const EventArgs& args) { journal.push_back("args " + std::to_string(args.size())); }));
  Bus::Listen(GameEvent::Upgrade, Bus::ValueAction([](GameEvent) { throw std::runtime_error("typed"); }));
  // Priority 5 moves this ahead of the handlers registered earlier, so "value 2" comes first in
  // the expected journal.
  Bus::Listen(GameEvent::Upgrade, target, MethodOf("ValueOnly"), {}, 5);
  Bus::Listen(GameEvent::Upgrade, Core::Action([] { throw std::runtime_error("plain"); }));
  Bus::Listen(GameEvent::Upgrade, Bus::ValueArgsAction([](GameEvent e, const EventArgs&) {
                journal.push_back("stops " + std::to_string(int(e)));
              }),
              {}, 0, true);
  Bus::Listen(GameEvent::Upgrade, Note("never"));

  const std::vector<std::string> expected{"value 2", "args 1", "stops 2"};
  Bus::Dispatch(GameEvent::Upgrade, {Any(1)});
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(errors, (std::vector<std::string>{"typed", "plain"}));
  // Five handlers ran, the two that threw included. The interrupting one is the fifth, so the last
  // is neither called nor counted.
  EXPECT_EQ(dispatched, 5);

  journal.clear();
  errors.clear();
  dispatched = 0;
  // Same handlers, same arguments, but addressed by key. The results were reset above so that both
  // routes are held to the same values.
  Bus::Dispatcher().Dispatch(EventKey::Of(GameEvent::Upgrade), {Any(1)});
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(errors, (std::vector<std::string>{"typed", "plain"}));
  EXPECT_EQ(dispatched, 5);
  // The hook refers to a local counter, so it is taken off before that counter goes away.
  EventBusCallback::OnDispatched = nullptr;
}

TEST_F(EventBusTest, EmptyingTheBusDuringADispatchSkipsWhatHasNotRun) {
  Bus::Listen(GameEvent::Lose, Bus::ValueAction([](GameEvent) {
                journal.push_back("empties");
                // Empties the list that is being walked. The next handler must be skipped, and the
                // dispatch must come back without touching removed entries.
                Bus::Dispatcher().RemoveAllListener();
              }));
  Bus::Listen(GameEvent::Lose, Bus::ValueAction([](GameEvent) { journal.push_back("never"); }));
  Bus::Dispatch(GameEvent::Lose);
  EXPECT_EQ(journal, std::vector<std::string>{"empties"});
  EXPECT_FALSE(Bus::Contains(GameEvent::Lose));
}

}  // namespace
}  // namespace Zyn::Events
