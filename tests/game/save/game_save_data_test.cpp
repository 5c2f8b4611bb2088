#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/system/data_folder.h"
#include "engine/system/preferences.h"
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

// A file that cannot be restored, or names a level the profile has not reached or the content does not hold, is set
// aside with one warning, and the level starts fresh.
TEST_F(GameSaveDataTest, SnapshotsThatCannotBeTrustedAreSetAsideWithOneWarning) {
  EXPECT_EQ(GameSaveData::Load(), nullptr);
  Engine::DataFolder::Open();
  const GameSaveData::Reach reach{.level = 3, .bonusLevel = 1, .levels = 15, .bonusLevels = 2};
  struct Case {
    std::string text;
    std::string why;
  };
  const std::vector<Case> cases = {
      {"", "is empty"},
      {"  \n", "is empty"},
      {"{\"LevelIndex\":", "is damaged"},
      {"{\"LevelIndex\":0}", "names no level"},
      {"{\"LevelIndex\":4}", "names level 4, which the profile has not reached"},
      {"{\"LevelIndex\":999}", "names level 999, which the profile has not reached and the content does not hold"},
      {"{\"LevelIndex\":2147483647}", "names level 2147483647, which the profile has not reached and the content"},
      {"{\"LevelIndex\":2,\"IsBonusLevel\":true}", "names bonus level 2, which the profile has not reached"},
      {"{\"LevelIndex\":3,\"IsBonusLevel\":true}", "names bonus level 3, which the profile has not reached and"},
  };
  const std::string path = GameSaveData::SavePath();
  for (const Case& c : cases) {
    Write(path, c.text);
    engine.ClearLog();
    EXPECT_EQ(GameSaveData::Load(reach), nullptr) << c.text;
    EXPECT_EQ(GameSaveData::Data, nullptr);
    EXPECT_FALSE(std::filesystem::exists(path)) << c.text;
    EXPECT_EQ(Read(path + ".set-aside"), c.text);
    ASSERT_EQ(engine.Log().size(), 1u) << engine.LogText();
    EXPECT_EQ(engine.Log()[0].kind, Engine::LogKind::Warning) << engine.LogText();
    EXPECT_NE(engine.Log()[0].message.find(c.why), std::string::npos) << engine.LogText();
  }
  // What the profile has reached loads: the level reached, one played before, the bonus level reached, and a level
  // past the content's last that the profile has gone on to.
  const GameSaveData::Reach beyond{.level = 17, .bonusLevel = 1, .levels = 15, .bonusLevels = 2};
  for (const auto& [text, profile] :
       std::vector<std::pair<const char*, GameSaveData::Reach>>{{"{\"LevelIndex\":3}", reach},
                                                                {"{\"LevelIndex\":1}", reach},
                                                                {"{\"LevelIndex\":1,\"IsBonusLevel\":true}", reach},
                                                                {"{\"LevelIndex\":17}", beyond}}) {
    Write(path, text);
    EXPECT_NE(GameSaveData::Load(profile), nullptr) << text;
  }
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// As on a full disk: while the preferences cannot be committed, a new snapshot does not replace the one before and a
// Clear (a win) leaves the file for a restart; both happen once a commit succeeds.
TEST_F(GameSaveDataTest, TheFileIsReplacedOrRemovedOnlyOnceThePreferencesAreDurable) {
  ASSERT_TRUE(Save());
  const std::string path = GameSaveData::SavePath();
  const std::string before = Read(path);
  Engine::Preferences::SetInt("Coin", 10);

  signal(SIGXFSZ, SIG_IGN);
  rlimit normal{};
  getrlimit(RLIMIT_FSIZE, &normal);
  rlimit small = normal;
  small.rlim_cur = 256 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool written = false;
  Engine::Preferences::BeginFrame();
  Engine::Preferences::SetString("Filler", std::string(1 << 20, 'x'));
  level = 4;
  Snapshot();
  GameSaveData::WriteAsync([&written] { written = true; });
  Engine::Preferences::EndFrame();
  for (int i = 0; i < 2000 && Engine::Tasks::Running() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.Frames(1);
  }
  engine.Frames(2);
  EXPECT_FALSE(written);
  EXPECT_EQ(Read(path), before);

  engine.Frames(1);
  Engine::Preferences::BeginFrame();
  GameSaveData::Clear();
  Engine::Preferences::EndFrame();
  engine.Frames(2);
  EXPECT_EQ(Read(path), before) << "a restart now finds the level in progress";
  EXPECT_EQ(GameSaveData::Load(), nullptr) << "this run has cleared it";

  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &normal), 0);
  engine.Frames(1);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(written) << "the write asked before the Clear is dropped";
  EXPECT_EQ(GameSaveData::PendingWrites(), 0);
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    EXPECT_EQ(entry.path().filename().string().find("GameSaveData"), std::string::npos) << entry.path();

  // With the disk writable again, a write replaces the file at once.
  ASSERT_TRUE(Save());
  EXPECT_NE(Read(path).find("\"LevelIndex\":4"), std::string::npos);
  EXPECT_EQ(engine.Errors(), 1) << engine.LogText();  // the failed commit, once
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
