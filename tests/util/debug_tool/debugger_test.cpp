// The debug console: what it captures of the log, and the window drawn in the game with real log lines.
#include "util/debug_tool/debugger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace Zyn::DebugTool {
namespace {

using Engine::Log;

// GUI units of the console's reference screen to screen pixels (origin bottom left) on a 540 x 960 view.
Core::Vector2 OnScreen(float x, float y) { return {x * 540.f / 600.f, 960 - y * 960.f / 1024.f}; }

// The debug GUI sees the pointer arrive before it is pressed.
void Click(::Testing::TestEngine& engine, Core::Vector2 at) {
  // Positions are pixels counted from the bottom: OnScreen(40, 40) gives x = 36 and y = 960 - 37.5
  // = 922.5. The frame between moving and pressing lets the GUI notice the pointer first.
  Engine::Input::MovePointer(at);
  engine.Frames(1);
  Engine::Input::PressPointer(at);
  engine.Frames(1);
  Engine::Input::ReleasePointer(at);
  engine.Frames(2);
}

TEST(Debugger, CountsEntriesByKindAndColoursTheFrameRate) {
  ::Testing::TestEngine engine;
  // The component is added and then a frame is run before anything is logged, so that the console
  // is already capturing.
  Debugger& console = Engine::SceneObject::Create("Console").AddComponent<Debugger>();
  engine.Frames(1);
  const Core::Color white{1, 1, 1, 1}, yellow{1, 0.92f, 0.016f, 1}, red{1, 0, 0, 1};

  Log::Assert("broken promise");
  EXPECT_EQ(console.LogCounts().fatal, 1);
  EXPECT_EQ(console.LogCounts().info + console.LogCounts().warning + console.LogCounts().error, 0);
  // A fatal entry alone leaves the frame rate white; only warnings and errors colour it here.
  EXPECT_EQ(console.FpsColor(), white);

  Log::Warning("slow network");
  EXPECT_EQ(console.FpsColor(), yellow);
  Log::Error("no ad");
  Log::Exception(Core::InvalidOperationError("bad state"));
  Log::Message("hello");
  // Red wins over yellow while both warnings and errors are present, and the later plain message
  // does not change it.
  EXPECT_EQ(console.FpsColor(), red);
  const Debugger::Counts counts = console.LogCounts();
  EXPECT_EQ(counts.info, 1);
  EXPECT_EQ(counts.warning, 1);
  // An exception is counted as an error, so the Error and the Exception calls make two.
  EXPECT_EQ(counts.error, 2);
  EXPECT_EQ(counts.fatal, 1);

  const std::vector<LogData>& logs = console.Logs();
  // This stops the test on a wrong size, because the indexing below would otherwise read past the
  // end.
  ASSERT_EQ(logs.size(), 5u);
  EXPECT_EQ(logs[0].type, "Fatal");
  EXPECT_EQ(logs[0].message, "broken promise");
  EXPECT_EQ(logs[0].time.size(), 8u);  // HH:mm:ss
  EXPECT_FALSE(logs[0].stackTrace.empty());
  EXPECT_EQ(logs[3].type, "Error");
  EXPECT_EQ(logs[4].type, "Info");

  // An entry of no known kind is kept without a type and counted nowhere.
  console.Receive({static_cast<Engine::LogKind>(99), "odd", {}});
  EXPECT_EQ(console.Logs().back().type, "");
  // One info entry and two errors were there before, so a sum of 3 shows that the odd entry raised
  // neither count.
  EXPECT_EQ(console.LogCounts().info + console.LogCounts().error, 3);

  console.Clear();
  EXPECT_TRUE(console.Logs().empty());
  EXPECT_EQ(console.LogCounts().error, 0);
  EXPECT_EQ(console.FpsColor(), white);
  // With no entries left there is nothing to select, which is shown by -1.
  EXPECT_EQ(console.SelectedLog(), -1);
}

TEST(Debugger, TakesEntriesFromOtherThreads) {
  ::Testing::TestEngine engine;
  Debugger& console = Engine::SceneObject::Create("Console").AddComponent<Debugger>();
  engine.Frames(1);
  std::thread worker([] { Log::Warning("from the worker"); });
  // Joining first makes sure the warning has been logged, and the frame after it gives the console
  // a chance to take the entry in before the list is read.
  worker.join();
  engine.Frames(1);
  ASSERT_EQ(console.Logs().size(), 1u);
  EXPECT_EQ(console.Logs()[0].message, "from the worker");
}

TEST(Debugger, RemovesItsHookEvenWhenDebuggingWasTurnedOff) {
  ::Testing::TestEngine engine;
  Debugger& console = Engine::SceneObject::Create("Console").AddComponent<Debugger>();
  engine.Frames(1);
  ASSERT_TRUE(console.Capturing());
  // The flag is cleared only after capturing has begun, so the teardown must not depend on it to
  // decide whether there is a hook to remove.
  console.AllowDebugging = false;
  // Called directly, so the component is still there to be asked whether it is capturing.
  console.OnDestroy();
  EXPECT_FALSE(console.Capturing());
  Log::Message("after");
  EXPECT_TRUE(console.Logs().empty());
}

TEST(Debugger, CapturesNothingWhenDebuggingIsNotAllowed) {
  ::Testing::TestEngine engine;
  Debugger& console = Engine::SceneObject::Create("Console").AddComponent<Debugger>();
  // Set before the first frame, so capturing never starts, unlike in the test above.
  console.AllowDebugging = false;
  engine.Frames(1);
  Log::Message("unseen");
  EXPECT_FALSE(console.Capturing());
  EXPECT_TRUE(console.Logs().empty());
}

TEST(Debugger, DrawsTheConsoleWithRealLogLines) {
  ::Testing::TestEngine engine;
  engine.OpenScreen(540, 960);
  Debugger& console = InstallConsole();
  // Installing again returns the same console and does not add a second one.
  EXPECT_EQ(&InstallConsole(), &console);
  engine.Frames(2);
  Log::Message("游戏开始 game started");
  Log::Message("Loaded scene Island");
  Log::Warning("网络较慢 slow network");
  Log::Error("广告加载失败 ad failed to load");
  Log::Assert("存档损坏 save is damaged");
  engine.Frames(2);

  // The shrunk window's frame-rate button, below the title bar.
  Click(engine, OnScreen(40, 40));
  // The clicks that follow aim at the expanded window, so the test ends here if it did not open.
  ASSERT_TRUE(console.Expanded());
  EXPECT_EQ(console.Tab(), DebugType::Console);

  // Selecting the warning and then hiding warnings keeps it in the detail area.
  Click(engine, OnScreen(27, 161));
  // The selection is an index into the captured entries, counted from 0, so the warning logged
  // third is 2.
  EXPECT_EQ(console.SelectedLog(), 2);
  Click(engine, OnScreen(146, 75));
  EXPECT_EQ(console.SelectedLog(), 2);

  // The folder has to exist before the frame is saved into it.
  std::filesystem::create_directories(::Testing::BuildPath("console"));
  engine.SaveFrame(::Testing::BuildPath("console/console-540x960.png"));
  // A size above 1000 bytes shows only that a picture was written; its contents are not compared.
  EXPECT_GT(std::filesystem::file_size(::Testing::BuildPath("console/console-540x960.png")), 1000u);
  // Hiding warnings affects the view only, and the captured list still holds all five entries.
  EXPECT_EQ(console.Logs().size(), 5u);

  Click(engine, OnScreen(217, 45));
  EXPECT_EQ(console.Tab(), DebugType::System);
  engine.SaveFrame(::Testing::BuildPath("console/console-system-540x960.png"));
}

}  // namespace
}  // namespace Zyn::DebugTool
