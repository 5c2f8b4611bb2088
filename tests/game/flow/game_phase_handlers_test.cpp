/*
 * Checks what real phase handlers do to the rest of the game: Ready switches the camera to the
 * level, and a decided play ends in the Lose or Win phase by way of the player. The first test
 * builds its managers by hand under an inactive root and activates them together. The second takes
 * a ready play scene and replaces only the source of the result and the Win phase, so that the
 * path from result to player to next phase is the real one.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene_object.h"
#include "game/flow/camera_manager.h"
#include "game/flow/game_event.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/flow/game_settings.h"
#include "game/flow/level_manager.h"
#include "game/game_types.h"
#include "game/level/level.h"
#include "gameplay/play_scene.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace {

using Engine::SceneObject;

// A play whose result the test decides.
class DecidedPlay final : public GamePlay {
 public:
  GameResult Result = GameResult::None;
  GameResult CheckGameResult() override { return Result; }
  REFLECT(DecidedPlay);
};
void Describe(Core::TypeBuilder<DecidedPlay>& type) { type.Name("DecidedPlay").Base<GamePlay>(); }

// The Win phase without the level, cameras and windows that the real one ends.
class WonPhase final : public GamePhaseHandler {
 public:
  GamePhaseType Type() const override { return GamePhaseType::Win; }
  REFLECT(WonPhase);
};
void Describe(Core::TypeBuilder<WonPhase>& type) { type.Name("WonPhase").Base<GamePhaseHandler>(); }

// A level built straight away (no loading routine, whose own steps switch cameras too) is watched through the
// "Loading" camera from the moment the Ready phase begins.
TEST(GamePhaseHandlersTest, ReadyShowsTheLevelThroughTheLoadingCamera) {
  Testing::TestEngine engine;
  Zyn::Runtime::RegisterTypes();
  RegisterGameTypes();
  engine.DataFolder().Write("content/Setting/ABTestSetting.yaml", "class: ABTestSetting\nGroupList: []\n");
  Engine::Resources::SetRoot(engine.DataFolder().Path() + "/content");

  SceneObject& root = SceneObject::Create("Managers");
  // The managers are created together at the end, once the cameras, the level and the phase object
  // they refer to are in place.
  root.SetActive(false);
  CameraManager& cameras = root.AddComponent<CameraManager>();
  cameras.DefaultCamera = "UpgradeArea";
  for (const char* key : {"UpgradeArea", "Loading"}) {
    // Each camera gets its own object, because switching turns whole objects on and off, as the
    // ActiveSelf checks below show.
    SceneObject& camera = SceneObject::Create(key);
    cameras.Cameras.push_back({key, &camera.AddComponent<Engine::VirtualCamera>()});
  }
  LevelManager& levels = root.AddComponent<LevelManager>();
  SceneObject& levelObject = SceneObject::Create("Level");
  levels.Level = &levelObject.AddComponent<::Level>();
  root.AddComponent<GameState>();
  SceneObject& phases = SceneObject::Create("PhaseHandler");
  phases.AddComponent<GameReady>();
  GameManager& game = root.AddComponent<GameManager>();
  game.PhaseHandler = &phases.GetTransform();
  root.SetActive(true);
  // Activation alone selects the default camera, so the change to "Loading" must come from what
  // follows.
  ASSERT_EQ(cameras.CurrentKey, "UpgradeArea");

  std::string cameraAtReady;
  // The key is noted during the event, which shows that the camera has already been switched when
  // listeners hear of Ready.
  Zyn::Events::EventBus<GameEvent>::Listen(GameEvent::Ready,
                                           Core::Action([&] { cameraAtReady = CameraManager::Ins->CurrentKey; }));
  game.Enter<GameReady>();

  EXPECT_EQ(cameraAtReady, "Loading");
  const CameraData* live = cameras.Current();
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(live->Camera->follow.Get(), &levelObject.GetTransform());
  EXPECT_TRUE(live->Camera->Owner().ActiveSelf());
  EXPECT_FALSE(cameras.GetCamera("UpgradeArea")->Camera->Owner().ActiveSelf());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// A decided result is acted on once: a loss runs the player's Die (no health, the Lose phase at once), a win its Win
// (the Win phase after the settings' wait).
TEST(GamePhaseHandlersTest, APlayResultRunsThePlayersWinOrDie) {
  Testing::TestEngine engine;
  Testing::PlayScene scene(engine);
  Player& player = scene.MakePlayer();
  SceneObject& phases = SceneObject::Create("PhaseHandler");
  DecidedPlay& play = phases.AddComponent<DecidedPlay>();
  GameManager& game = *GameManager::Ins;
  // The scene has already made the manager, so the handlers go straight into its PhaseList rather
  // than through a PhaseHandler object.
  game.PhaseList = {Core::Ref<GamePhaseHandler>(&play), Core::Ref<GamePhaseHandler>(&phases.AddComponent<GameLose>()),
                    Core::Ref<GamePhaseHandler>(&phases.AddComponent<WonPhase>())};

  game.Enter<DecidedPlay>();
  // Health above 0 makes the later 0 a sign that Die has run.
  player.State->Hp = 3;
  engine.Frames(3);
  EXPECT_EQ(game.GamePhase, GamePhaseType::Gaming) << "no result, no end";
  play.Result = GameResult::Lose;
  // One frame is enough for the whole chain: the result is read, the play is over, the player dies
  // and the Lose phase is entered.
  engine.Frames(1);
  EXPECT_TRUE(play.IsOver());
  EXPECT_EQ(player.State->Hp, 0);
  EXPECT_EQ(game.GamePhase, GamePhaseType::Lose);

  // Entering again clears IsOver, but Result still says Lose; it has to change before the next
  // frame runs, or this play would be lost too.
  game.Enter<DecidedPlay>();
  EXPECT_FALSE(play.IsOver());
  play.Result = GameResult::Win;
  engine.Frames(1);
  EXPECT_TRUE(play.IsOver());
  EXPECT_EQ(game.GamePhase, GamePhaseType::Gaming) << "the win waits for its animation";
  // The extra half second takes the clock clearly past the configured wait.
  engine.Seconds(GeneralSetting::Ins().WinWaitDuration + 0.5);
  EXPECT_EQ(game.GamePhase, GamePhaseType::Win);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
