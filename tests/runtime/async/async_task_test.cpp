/*
 * Exercises the task queue, the time-based waits and worker-thread actions by stepping engine
 * frames by hand. Frame counts stand in for elapsed time, so each check depends on how many polls
 * came before it. Waits are either polled directly or driven by a routine on a host behaviour;
 * only the worker test also needs real time to pass.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/scene_object.h"
#include "runtime/async/task_queue.h"
#include "runtime/async/waits.h"
#include "runtime/async/yield_builder.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace Zyn::Async {
namespace {

class AsyncTest : public testing::Test {
 protected:
  // The engine member is constructed before this body runs, so types are registered with an engine
  // already in place.
  AsyncTest() { Runtime::RegisterTypes(); }
  Testing::TestEngine engine;
};

TEST_F(AsyncTest, TasksRunInOrderEachWaitingForItsOwnCondition) {
  std::vector<std::string> seen;
  AsyncTask queue([&] { seen.push_back("finish"); });
  queue.Append([&] { seen.push_back("a"); });
  int frames = 0;
  // Counts polls, not frames: one during Execute plus nine frames gives 10, which is not above 10,
  // and the tenth frame gives 11. A second Execute that restarted the queue or polled again would
  // shift these numbers.
  queue.Append([&] { seen.push_back("b"); }, [&] { return ++frames > 10; });
  queue.Append([&] { seen.push_back("c"); });
  queue.Execute();
  queue.Execute();
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(queue.IsExecute());
  engine.Frames(9);
  EXPECT_EQ(seen.size(), 2u);
  engine.Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "finish"}));
  EXPECT_TRUE(queue.IsFinish());
  EXPECT_FALSE(queue.IsExecute());

  AsyncTask quick;
  int runs = 0;
  for (int i = 0; i < 3; ++i) quick.Append([&] { ++runs; });
  quick.Execute();
  EXPECT_EQ(runs, 3) << "tasks whose conditions hold run in the frame of Execute";
  EXPECT_TRUE(quick.IsFinish());
}

TEST_F(AsyncTest, UserTimeWaitsEndOnceTheirTotalPassesTheTime) {
  WaitForSecondsUserTime wait(0.5f, [] { return 0.2f; });
  EXPECT_TRUE(wait.KeepWaiting());
  EXPECT_TRUE(wait.KeepWaiting());
  EXPECT_FALSE(wait.KeepWaiting()) << "0.6 > 0.5 at the third poll";
  EXPECT_FALSE(wait.KeepWaiting());

  Func<float> step = [] { return 0.2f; };
  auto cached = YieldBuilder::WaitForSecondsUserTime(0.5f, step);
  while (cached->KeepWaiting()) {
  }
  // The loop above ran the shared wait to its end, so this request must reset its total or the
  // next poll would return false.
  auto again = YieldBuilder::WaitForSecondsUserTime(0.5f, step);
  EXPECT_EQ(again, cached);
  EXPECT_TRUE(again->KeepWaiting()) << "a cached wait counts anew";
  const auto first = YieldBuilder::WaitForScaledSeconds(1.501f);
  EXPECT_EQ(YieldBuilder::WaitForScaledSeconds(1.499f), first);
  // Requests 0.002 apart share one entry, which keeps the seconds of whichever came first.
  EXPECT_FLOAT_EQ(YieldBuilder::WaitForScaledSeconds(1.499f)->seconds, 1.501f);

  Behaviour& host = SceneObject::Create("host").AddComponent<Behaviour>();
  int ran = 0;
  AsyncScheduleExtension::ExecuteDelayUserTime(
      host, [&] { ++ran; }, 0.5f, step);
  engine.Frames(2);
  EXPECT_EQ(ran, 0);
  engine.Frames(1);
  EXPECT_EQ(ran, 1);
}

TEST_F(AsyncTest, WorkerThreadActionsEndTheirWaitAndFailuresAreLogged) {
  Behaviour& host = SceneObject::Create("host").AddComponent<Behaviour>();
  // Atomic because the increment happens on a worker while the test thread reads it.
  std::atomic<int> worked{0};
  RoutineHandle fine = host.StartRoutine(YieldBuilder::AsyncTask([&] { ++worked; }));
  // An exception must still end the wait, otherwise the routine would run on until the loop gives
  // up.
  RoutineHandle failing = host.StartRoutine(YieldBuilder::AsyncTask([] { throw std::runtime_error("worker failed"); }));
  // Frames are hand-stepped and cost nothing, so the workers get real time to finish in.
  for (int i = 0; i < 5000 && (fine.IsRunning() || failing.IsRunning()); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.Frames(1);
  }
  EXPECT_TRUE(fine.IsDone());
  EXPECT_TRUE(failing.IsDone());
  EXPECT_EQ(worked.load(), 1);
  EXPECT_NE(engine.LogText().find("worker failed"), std::string::npos) << engine.LogText();
}

}  // namespace
}  // namespace Zyn::Async
