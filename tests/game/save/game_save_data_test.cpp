#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/system/data_folder.h"
#include "engine/system/worker_tasks.h"
#include "game/flow/loading_phase.h"
#include "game/game_types.h"
#include "game/save/game_save_data.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace {

std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class Host : public Engine::Behaviour {
 public:
  REFLECT(Host);
};
void Describe(Core::TypeBuilder<Host>& type) { type.Name("Host", "Sample").Base<Engine::Behaviour>(); }

class GameSaveDataTest : public testing::Test {
 protected:
  GameSaveDataTest() {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    Engine::ComponentClasses::Register<Host>();
  }

  // A snapshot as a running level would give it, written as it is.
  void Snapshot() {
    auto data = std::make_shared<GameSaveData>();
    data->LevelIndex = level;
    data->IsBonusLevel = true;
    data->GainCoin = 40;
    data->RemainMoney = GameSaveData::RemainMoneyOf(4, 25, 10, 5);
    for (int i = 0; i < pieces; ++i) {
      RubbishSaveData piece;
      piece.Area = i % 2;
      piece.Prefab = i;
      piece.Pos = {float(i), 0, 2};
      data->SceneRubbishList.push_back(piece);
    }
    GameSaveData::Data = data;
  }

  // Runs frames until every write is done (the writes take real time).
  void Settle() {
    // By the clock, not by a count of frames: a large write under the thread sanitizer on a busy machine takes long.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while ((GameSaveData::PendingWrites() > 0 || Engine::Tasks::Running() > 0) &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine.Frames(1);
    }
    engine.Frames(1);
  }

  // Saves and runs frames until the write is done.
  bool Save() {
    bool done = false;
    Snapshot();
    GameSaveData::WriteAsync([&done] { done = true; });
    Settle();
    return done;
  }

  Testing::TestEngine engine;
  int level = 3;
  int pieces = 2;
};

TEST_F(GameSaveDataTest, WritesTheTabbedFileByRenameAndReadsItBack) {
  EXPECT_EQ(GameSaveData::RemainMoneyOf(4, 25, 10, 5), 32);
  ASSERT_TRUE(Save());
  const std::string text = Read(GameSaveData::SavePath());
  EXPECT_EQ(text.rfind("{\n\t\"Time\":", 0), 0u) << text;
  EXPECT_NE(text.find("\t\"RemainMoney\":32,\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"SceneRubbishList\":[{\n\t\t\"Area\":0,\n\t\t\"Prefab\":0,\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n\t},{\n"), std::string::npos) << text;
  // Nothing but the file is left in the folder: the write went through a renamed temporary.
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(GameSaveData::SavePath()).parent_path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "GameSaveData.save" || name == "lock" || name.find("prefs") != std::string::npos) << name;
  }

  const auto data = GameSaveData::Load();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->LevelIndex, 3);
  EXPECT_TRUE(data->IsBonusLevel);
  EXPECT_EQ(data->RemainMoney, 32);
  ASSERT_EQ(data->SceneRubbishList.size(), 2u);
  EXPECT_EQ(data->SceneRubbishList[1].Pos, (Core::Vector3{1, 0, 2}));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(GameSaveDataTest, ClearCancelsWritesNotYetDone) {
  Snapshot();
  for (int i = 0; i < 5; ++i) GameSaveData::WriteAsync();
  GameSaveData::Clear();
  Settle();
  EXPECT_FALSE(std::filesystem::exists(GameSaveData::SavePath()));
  EXPECT_EQ(GameSaveData::PendingWrites(), 0);
  GameSaveData::Clear();  // without a file
  ASSERT_TRUE(Save()) << engine.LogText();
  EXPECT_TRUE(std::filesystem::exists(GameSaveData::SavePath()));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(GameSaveDataTest, BadFilesStartTheLevelFresh) {
  EXPECT_EQ(GameSaveData::Load(), nullptr);
  Engine::DataFolder::Open();
  for (const char* text : {"", "  \n", "{\"LevelIndex\":", "{\"LevelIndex\":0}"}) {
    Write(GameSaveData::SavePath(), text);
    EXPECT_EQ(GameSaveData::Load(), nullptr) << text;
    EXPECT_EQ(GameSaveData::Data, nullptr);
  }
  EXPECT_EQ(engine.Errors(), 1) << engine.LogText();  // the mapper's own report of the broken text
}

TEST_F(GameSaveDataTest, ARestoreRunsOverLoadingStepsAndSavesNothingMeanwhile) {
  pieces = 3;
  ASSERT_TRUE(Save());
  ASSERT_NE(GameSaveData::Load(), nullptr);
  LoadingQueue::Shared().Clear();
  GameSaveData::RegisterGameLoading();
  // Without a game manager a step makes one piece.
  ASSERT_EQ(LoadingQueue::Shared().Phases().size(), 1u);
  EXPECT_EQ(LoadingQueue::Shared().Phases()[0]->Count, 3);
  EXPECT_FALSE(Save());

  // Without a running level every saved piece fails, one report per piece and step.
  Host& host = Engine::SceneObject::Create("Host").AddComponent<Host>();
  bool loaded = false;
  LoadingQueue::Shared().StartLoading(host, [&loaded] { loaded = true; });
  EXPECT_EQ(engine.Errors(), 1);  // the first step runs at once
  engine.Frames(2);
  EXPECT_EQ(engine.Errors(), 3);
  EXPECT_FALSE(GameSaveData::NeedSave);
  engine.Frames(1);  // the job completes a frame after its last step
  EXPECT_TRUE(GameSaveData::NeedSave);
  engine.Frames(2);
  EXPECT_TRUE(loaded);
}

// A Clear while a write is being formatted wins, so the level just won gets no snapshot back; writes asked later go
// ahead, each with the snapshot built for it. Many pieces make the first write last.
TEST_F(GameSaveDataTest, ThreadAClearDuringARunningWriteWinsAndLaterWritesKeepTheirOwnSnapshots) {
  pieces = 200000;
  Snapshot();
  bool written = false;
  GameSaveData::WriteAsync([&written] { written = true; });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // most likely formatting by now
  GameSaveData::Clear();
  EXPECT_EQ(GameSaveData::Load(), nullptr);
  Settle();
  EXPECT_FALSE(written);
  EXPECT_FALSE(std::filesystem::exists(GameSaveData::SavePath()));
  EXPECT_FALSE(std::filesystem::exists(GameSaveData::SavePath() + ".pending"));

  // Writes asked after the Clear go ahead, each with the snapshot built for it, the last one asked ending on disk.
  pieces = 2;
  for (int round = 1; round <= 3; ++round) {
    level = round;
    Snapshot();
    GameSaveData::WriteAsync();
  }
  level = 9;  // changing the snapshot after asking changes no write
  Snapshot();
  Settle();
  const auto data = GameSaveData::Load();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->LevelIndex, 3);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
