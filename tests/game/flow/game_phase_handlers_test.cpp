#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene_object.h"
#include "game/flow/camera_manager.h"
#include "game/flow/game_event.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/flow/level_manager.h"
#include "game/game_types.h"
#include "game/level/level.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace {

using Engine::SceneObject;

// A level built straight away (no loading routine, whose own steps switch cameras too) is watched through the
// "Loading" camera from the moment the Ready phase begins.
TEST(GamePhaseHandlersTest, ReadyShowsTheLevelThroughTheLoadingCamera) {
  Testing::TestEngine engine;
  Zyn::Runtime::RegisterTypes();
  RegisterGameTypes();
  engine.DataFolder().Write("content/Setting/ABTestSetting.yaml", "class: ABTestSetting\nGroupList: []\n");
  Engine::Resources::SetRoot(engine.DataFolder().Path() + "/content");

  SceneObject& root = SceneObject::Create("Managers");
  root.SetActive(false);
  CameraManager& cameras = root.AddComponent<CameraManager>();
  cameras.DefaultCamera = "UpgradeArea";
  for (const char* key : {"UpgradeArea", "Loading"}) {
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
  ASSERT_EQ(cameras.CurrentKey, "UpgradeArea");

  std::string cameraAtReady;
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

}  // namespace
