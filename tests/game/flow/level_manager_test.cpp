#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/config/upgrade_manager.h"
#include "game/entity/layer_setting.h"
#include "game/flow/game_event.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/flow/level_manager.h"
#include "game/game_types.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/save/game_save_data.h"
#include "game/save/save_manager.h"
#include "gameplay/rubbish/rubbish.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "tween/register_types.h"

namespace {

using Engine::SceneObject;

class LevelManagerTest : public testing::Test {
 protected:
  LevelManagerTest() {
    Zyn::Runtime::RegisterTypes();
    Zyn::Movrakit::RegisterTypes();
    RegisterGameTypes();
    const auto& folder = engine.DataFolder();
    folder.Write("content/Setting/ABTestSetting.yaml", "class: ABTestSetting\nGroupList: []\n");
    folder.Write("content/Setting/GeneralSetting.yaml",
                 "class: GeneralSetting\nRubbishSpawnPosRandom: 0\nRubbishTemplate: {template: Rubbish/Piece}\n");
    // A solid box on layer 8, as the shipped pieces have; it counts as the piece's collider where layer 8 is the
    // rubbish layer.
    folder.Write("content/Rubbish/Piece.yaml",
                 "layer: 8\ncomponents: [{class: BoxCollider, size: [1, 1, 1]}, {class: Rubbish}]\n");
    folder.Write("content/Rubbish/Look.yaml", "components: []\n");
    folder.Write("content/Rubbish/Set.yaml", "class: RubbishSetting\nRubbishList: [{template: Rubbish/Look}]\n");
    folder.Write("content/Setting/AudioSetting.yaml", "class: AudioSetting\n");
    folder.Write("content/Setting/EnvironmentSetting.yaml", "class: EnvironmentSetting\n");
    folder.Write("content/Config/LevelData.csv", "ID,Value,Weight,Prefab\n1,0,2,Levels/Field\n2,0,3,Levels/Field\n");
    folder.Write(
        "content/Levels/Field.yaml",
        "components:\n"
        "  - class: Level\n"
        "    AreaDatas: [{InitCount: 120, RubbishSetting: Rubbish/Set}, {InitCount: 30, RubbishSetting: Rubbish/Set}]\n"
        "    LandArea: Land\n"
        "children:\n"
        "  - name: Land\n"
        "    components: [{class: LandArea}]\n");
    Engine::Resources::SetRoot(folder.Path() + "/content");

    Zyn::Events::EventBus<GameEvent>::Listen(GameEvent::Ready, Core::Action([this] { events.push_back("Ready"); }));
    Zyn::Events::EventBus<GameEvent>::Listen(GameEvent::Start, Core::Action([this] { events.push_back("Start"); }));

    SceneObject& root = SceneObject::Create("Managers");
    root.SetActive(false);
    root.AddComponent<SaveManager>();
    root.AddComponent<UpgradeManager>();
    levels = &root.AddComponent<LevelManager>();
    root.AddComponent<GameState>();
    SceneObject& phases = SceneObject::Create("PhaseHandler");
    phases.AddComponent<GameReady>();
    phases.AddComponent<GameStart>();
    phases.AddComponent<GamePlay>();
    game = &root.AddComponent<GameManager>();
    game->PhaseHandler = &phases.GetTransform();
    root.SetActive(true);
  }

  int Pieces() const { return int(levels->Level->LandArea->RubbishList.size()); }

  Testing::TestEngine engine;
  LevelManager* levels = nullptr;
  GameManager* game = nullptr;
  std::vector<std::string> events;
};

TEST_F(LevelManagerTest, TheStoredLevelLoadsOneStepAFrameAndEndsInGaming) {
  SaveManager::Ins->LevelIndex.SetValue(2);
  engine.Frames(1);  // the manager's start step starts the load and builds the level at once
  ASSERT_TRUE(levels->Level);
  EXPECT_EQ(levels->Level->LevelIndex, 2);
  EXPECT_EQ(levels->Level->Data->Weight, 3);
  EXPECT_EQ(game->GamePhase, GamePhaseType::Ready);
  EXPECT_EQ(levels->Level->LandArea->Position(), (Core::Vector3{300, 0, 0}));
  EXPECT_FALSE(levels->GetInfo(2, false).Lock->Value());

  // 120 pieces at 50 a step make two steps in area 0, the first in the same frame; area 1's 30 make none.
  std::vector<int> perFrame{Pieces()};
  for (int i = 0; i < 3; ++i) {
    engine.Frames(1);
    perFrame.push_back(Pieces());
  }
  EXPECT_EQ(perFrame, (std::vector<int>{50, 100, 100, 100}));
  EXPECT_EQ(game->GamePhase, GamePhaseType::Ready);

  engine.Seconds(1.2);
  EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming);
  EXPECT_EQ(events, (std::vector<std::string>{"Ready", "Start"}));
  EXPECT_EQ(levels->Level->LandArea->Position(), Core::Vector3::zero);
  EXPECT_FALSE(levels->IsLoading());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(LevelManagerTest, AReusedLevelStartsWithItsLandAreaAtTheOrigin) {
  engine.Frames(1);
  engine.Seconds(2);
  ASSERT_EQ(game->GamePhase, GamePhaseType::Gaming);
  Level* first = levels->Level.Get();

  levels->LevelStartLoading(1, false);
  engine.Seconds(0.5);
  EXPECT_LT(first->LandArea->Position().x, 0);  // sliding out
  engine.Seconds(3);

  EXPECT_EQ(levels->Level.Get(), first);  // the pool gave the same level back
  EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming);
  EXPECT_EQ(Pieces(), 100);
  EXPECT_EQ(events, (std::vector<std::string>{"Ready", "Start", "Ready", "Start"}));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// Layer 8 is the rubbish layer, so that the pieces' boxes are their colliders.
class LevelManagerColliderTest : public LevelManagerTest {
 protected:
  LevelManagerColliderTest() {
    SceneObject& layers = SceneObject::Create("Layers");
    layers.AddComponent<LayerSetting>().Rubbish = 1 << 8;
  }

  int SolidPieces() const {
    int solid = 0;
    for (const auto& member : levels->Level->LandArea->RubbishList) {
      auto* piece = dynamic_cast<Rubbish*>(member.Get());
      if (piece && piece->Collider && piece->Collider->Enabled()) ++solid;
    }
    return solid;
  }
};

TEST_F(LevelManagerColliderTest, PiecesOfAReusedLevelCanBeSweptAgain) {
  engine.Frames(1);
  engine.Seconds(2);
  ASSERT_EQ(game->GamePhase, GamePhaseType::Gaming);
  ASSERT_EQ(SolidPieces(), 100);
  // Every piece is taken as the pickup takes it: its collider goes off, and the next level start gives it back.
  for (const auto& member : levels->Level->LandArea->RubbishList) {
    if (auto* piece = dynamic_cast<Rubbish*>(member.Get())) piece->DisablePhysics();
  }
  levels->LevelStartLoading(1, false);
  engine.Seconds(3.5);
  ASSERT_EQ(game->GamePhase, GamePhaseType::Gaming);
  EXPECT_EQ(Pieces(), 100);
  EXPECT_EQ(SolidPieces(), 100);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

class LevelManagerSnapshotTest : public LevelManagerTest {
 protected:
  LevelManagerSnapshotTest() {
    engine.DataFolder().Write("content/Setting/ABTestSetting.yaml",
                              "class: ABTestSetting\n"
                              "GroupList:\n"
                              "  - {Key: LevelSave, ConfigList: [{Key: A, Value: \"True\"}]}\n");
    // The profile has reached level 2, which the snapshot names.
    SaveManager::Ins->LevelIndex.SetValue(2);
    auto data = std::make_shared<GameSaveData>();
    data->LevelIndex = 2;
    for (int look : {0, 0, 5}) {
      RubbishSaveData piece;
      piece.Prefab = look;
      piece.Pos = {1, 0, 2};
      data->SceneRubbishList.push_back(piece);
    }
    GameSaveData::Data = data;
    GameSaveData::WriteAsync();
    // The file is on disk once the worker has no write pending. No frame runs meanwhile: a frame could start the
    // level before the snapshot is there, as a slow (sanitised) write showed.
    for (int i = 0; i < 5000 && GameSaveData::PendingWrites() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_F(LevelManagerSnapshotTest, ASnapshotOverridesTheRequestedLevelAndRestoresItsPieces) {
  engine.Seconds(2);
  ASSERT_TRUE(levels->Level);
  EXPECT_EQ(levels->Level->LevelIndex, 2);
  EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming);
  // Two pieces restored at their place under the land area; the one of a look the area lacks is skipped.
  ASSERT_EQ(Pieces(), 2);
  const Core::Vector3 at = levels->Level->LandArea->RubbishList[0]->Position();
  EXPECT_EQ(at.x, 1);
  EXPECT_EQ(at.z, 2);
}

// Stars write the snapshot and a win deletes it, but only while the A/B flag LevelSave is on.
class LevelSaveFlagTest : public LevelManagerTest, public testing::WithParamInterface<bool> {
 protected:
  LevelSaveFlagTest() {
    engine.DataFolder().Write("content/Setting/ABTestSetting.yaml",
                              std::string("class: ABTestSetting\nGroupList:\n"
                                          "  - {Key: LevelSave, ConfigList: [{Key: A, Value: \"") +
                                  (GetParam() ? "True" : "False") + "\"}]}\n");
  }
  static void Settle() {
    for (int i = 0; i < 5000 && GameSaveData::PendingWrites() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_P(LevelSaveFlagTest, StarsWriteTheSnapshotAndAWinDeletesIt) {
  const bool on = GetParam();
  engine.Seconds(2);
  ASSERT_EQ(game->GamePhase, GamePhaseType::Gaming);
  Zyn::Events::EventBus<GameEvent>::Dispatch(GameEvent::GetStar1);
  Settle();
  const std::shared_ptr<GameSaveData> written = GameSaveData::Load();
  ASSERT_EQ(written != nullptr, on);
  if (written) {
    EXPECT_EQ(written->LevelIndex, 1);
  }
  if (!on) {
    // A snapshot that is there is left alone by a win.
    GameSaveData::Data = std::make_shared<GameSaveData>();
    GameSaveData::Data->LevelIndex = 1;
    GameSaveData::WriteAsync();
    Settle();
  }
  Zyn::Events::EventBus<GameEvent>::Dispatch(GameEvent::Win);
  Settle();
  EXPECT_EQ(GameSaveData::Load() == nullptr, on);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

INSTANTIATE_TEST_SUITE_P(LevelSave, LevelSaveFlagTest, testing::Bool());

}  // namespace
