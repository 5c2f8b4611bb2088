/*
 * Checks how GameManager moves between phases: which handler calls it makes, in which order and
 * with which arguments. Probe handlers write each call into a shared journal, and a test compares
 * the whole journal with the expected sequence. The handlers sit on an object of their own and
 * must be added before the manager is activated, since it gathers them at that point. The start
 * test uses real handlers and listens on the event bus instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/sdk_util.h"
#include "engine/scene/scene_object.h"
#include "game/flow/game_event.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/game_types.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace {

using Engine::SceneObject;

std::vector<std::string> journal;

// Each argument brings its own leading space, so 1 and "a" give " 1 a" and an empty list adds
// nothing to the journal entry.
std::string Text(const GameEntity::EventArgs& args) {
  std::string text;
  for (const Core::Any& arg : args) text += " " + SDKUtil::Text(arg);
  return text;
}

class ReadyProbe : public GamePhaseHandler {
 public:
  GamePhaseType Type() const override { return GamePhaseType::Ready; }
  void Enter(const EventArgs& args) override { journal.push_back("enter ready" + Text(args)); }
  void UpdateImpl() override { journal.push_back("update ready"); }
  void Exit() override { journal.push_back("exit ready"); }
  REFLECT(ReadyProbe);
};
void Describe(Core::TypeBuilder<ReadyProbe>& type) { type.Name("ReadyProbe", "Sample").Base<GamePhaseHandler>(); }

class WinProbe : public GamePhaseHandler {
 public:
  GamePhaseType Type() const override { return GamePhaseType::Win; }
  void Enter(const EventArgs& args) override { journal.push_back("enter win" + Text(args)); }
  void Exit() override { journal.push_back("exit win"); }
  REFLECT(WinProbe);
};
void Describe(Core::TypeBuilder<WinProbe>& type) { type.Name("WinProbe", "Sample").Base<GamePhaseHandler>(); }

class GameManagerTest : public testing::Test {
 protected:
  GameManagerTest() {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    // The journal is global and would otherwise carry entries from one test into the next.
    journal.clear();
  }

  // The manager with its phase object; the handlers are added to `phases` before the manager is made.
  GameManager& MakeManager() {
    SceneObject& root = SceneObject::Create("GameManager");
    // While the root is inactive the manager is not yet created, which leaves time to set
    // PhaseHandler.
    root.SetActive(false);
    root.AddComponent<GameState>();
    GameManager& manager = root.AddComponent<GameManager>();
    manager.PhaseHandler = &phases.GetTransform();
    root.SetActive(true);
    return manager;
  }

  Testing::TestEngine engine;
  // Members are initialised in the order of declaration, so this has to stay below the engine in
  // which the object is created.
  SceneObject& phases = SceneObject::Create("PhaseHandler");
};

TEST_F(GameManagerTest, EnterExitsTheCurrentPhaseAndEntersTheNextWithItsArguments) {
  phases.AddComponent<ReadyProbe>();
  phases.AddComponent<WinProbe>();
  GameManager& manager = MakeManager();
  EXPECT_EQ(manager.GamePhase, GamePhaseType::None);

  manager.Enter<ReadyProbe>({Core::Any(1), Core::Any(std::string("a"))});
  engine.Frames(2);
  manager.Enter(GamePhaseType::Win, {Core::Any(2.5f)});
  EXPECT_EQ(manager.GamePhase, GamePhaseType::Win);
  // Entering the current phase again is not skipped: it adds "exit win" and "enter win" to the
  // journal.
  manager.Enter(GamePhaseType::Win);
  manager.Enter(manager.Get<ReadyProbe>());

  EXPECT_EQ(journal, (std::vector<std::string>{"enter ready 1 a", "update ready", "update ready", "exit ready",
                                               "enter win 2.5", "exit win", "enter win", "exit win", "enter ready"}));
  EXPECT_EQ(manager.CurrentPhase.Get(), manager.Get<ReadyProbe>().GetComponent<ReadyProbe>());
  // No handler was added for Lose, so there is nothing to enter.
  EXPECT_THROW(manager.Enter(GamePhaseType::Lose), Core::KeyNotFoundError);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(GameManagerTest, StartEntersGamingBeforeItRaisesStart) {
  phases.AddComponent<GameStart>();
  phases.AddComponent<GamePlay>();
  GameManager& manager = MakeManager();
  GamePhaseType phaseAtStart = GamePhaseType::None;
  // The phase is noted while the event is being raised; reading it after Enter returns would not
  // show which came first.
  Zyn::Events::EventBus<GameEvent>::Listen(GameEvent::Start,
                                           Core::Action([&] { phaseAtStart = GameManager::Ins->GamePhase; }));
  // With the factor at 0, the 1 found below must come from starting the game.
  GameEntity::SetGlobalScale(0);

  manager.Enter<GameStart>();

  EXPECT_EQ(phaseAtStart, GamePhaseType::Gaming);
  EXPECT_EQ(manager.GamePhase, GamePhaseType::Gaming);
  EXPECT_FALSE(manager.Get<GamePlay>().IsOver());
  EXPECT_EQ(GameEntity::GlobalScale(), 1);
  EXPECT_GT(manager.State->StartTime, manager.State->EndTime);
}

TEST_F(GameManagerTest, TwoHandlersOfOnePhaseAreRefused) {
  phases.AddComponent<ReadyProbe>();
  // GameReady answers for the same phase as ReadyProbe.
  phases.AddComponent<GameReady>();
  SceneObject& root = SceneObject::Create("GameManager");
  root.SetActive(false);
  GameManager& manager = root.AddComponent<GameManager>();
  manager.PhaseHandler = &phases.GetTransform();
  root.SetActive(true);
  // The refusal appears as a logged error; no exception reaches the test from SetActive.
  EXPECT_GT(engine.Errors(), 0);
}

}  // namespace
