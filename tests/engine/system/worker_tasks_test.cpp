#include "engine/system/worker_tasks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "core/errors.h"
#include "support/engine_fixture.h"
#include "support/paths.h"
#include "support/restart.h"

namespace Engine {
namespace {

TEST(WorkerTasksThread, ContinueOnTheMainThreadInTheNextFrameAndJoinAtTheEnd) {
  Testing::TestEngine engine;
  const std::thread::id main = std::this_thread::get_id();
  std::atomic<int> worked{0};
  std::vector<int> continued;
  for (int i = 0; i < 8; ++i) {
    Tasks::Run(
        [&worked, main] {
          EXPECT_NE(std::this_thread::get_id(), main);
          ++worked;
        },
        [&continued, main, i](std::exception_ptr error) {
          EXPECT_EQ(std::this_thread::get_id(), main);
          EXPECT_FALSE(error);
          continued.push_back(i);
        });
  }
  Tasks::Run([] { throw Core::InvalidOperationError("the worker failed"); });
  Tasks::Post([&continued] { continued.push_back(100); });
  while (Tasks::Running() > 0) std::this_thread::yield();
  engine.Frames(1);
  EXPECT_EQ(worked, 8);
  EXPECT_EQ(continued.size(), 9u);
  EXPECT_EQ(engine.Errors(), 1);  // the failing worker without a continuation is logged
  Tasks::JoinAll();
  EXPECT_EQ(Tasks::Running(), 0);
}

// A program that ends without the frame loop's join (a test, a tool) still lets a running task finish: no worker is
// cut off or left using the statics that exit destroys.
TEST(WorkerTasksThread, ARunningTaskFinishesBeforeTheProgramExits) {
  Testing::TemporaryFolder folder;
  const std::string file = folder / "written";
  ASSERT_TRUE(Testing::RunBefore([file] {
    Tasks::Run([file] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      std::ofstream(file) << "done";
    });
    std::exit(0);
  }));
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace Engine
