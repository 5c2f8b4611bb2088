/*
 * Tests that callables queued through VessaThread, often from worker threads, run later on the
 * thread that steps the engine. The tests queue work, step with Frames or Seconds, then read the
 * counters and lists the callables changed. An expectation therefore only makes sense after a
 * step.
 */
#include "runtime/async/vessa_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/scene/time.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace Zyn::Async {
namespace {

class VessaThreadTest : public testing::Test {
 protected:
  VessaThreadTest() {
    Runtime::RegisterTypes();
    VessaThread::Init();
  }
  // A member is built before the constructor body runs, so the engine already exists when Init is
  // called.
  Testing::TestEngine engine;
};

TEST_F(VessaThreadTest, ActionsFromWorkerThreadsRunOnTheMainThreadOnceInOrder) {
  const std::thread::id main = std::this_thread::get_id();
  std::vector<int> order;
  std::atomic<int> offMain{0};
  std::thread([&] {
    for (int i = 0; i < 100; ++i) {
      // i is copied because the loop has moved on by the time the action runs. order needs no
      // lock, as it is touched only while this thread steps the engine.
      VessaThread::ExecuteUpdate([&, i] {
        if (std::this_thread::get_id() != main) ++offMain;
        order.push_back(i);
      });
    }
  }).join();
  std::vector<std::thread> more;
  std::atomic<int> late{0}, fixed{0};
  for (int w = 0; w < 3; ++w) {
    more.emplace_back([&] {
      for (int i = 0; i < 50; ++i) {
        VessaThread::ExecuteLateUpdate([&] { ++late; });
        VessaThread::ExecuteFixedUpdate([&] { ++fixed; });
      }
    });
  }
  // Joining first means all 150 late and 150 fixed actions (3 workers of 50 each) are queued
  // before the frame starts.
  for (std::thread& worker : more) worker.join();
  engine.Frames(1);
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[size_t(i)], i);
  EXPECT_EQ(offMain.load(), 0);
  EXPECT_EQ(late.load(), 150);
  engine.Frames(2);
  EXPECT_EQ(fixed.load(), 150) << "in the first frame's fixed steps that come due";
  EXPECT_EQ(order.size(), 100u) << "each ran once";
  EXPECT_TRUE(VessaThread::NoUpdate() && VessaThread::NoLateUpdate() && VessaThread::NoFixedUpdate());
}

TEST_F(VessaThreadTest, WhatAnActionQueuesRunsAStepLaterAndFailuresDoNotStopTheBatch) {
  std::vector<std::string> seen;
  VessaThread::ExecuteUpdate([&] {
    seen.push_back("first");
    VessaThread::ExecuteUpdate([&] { seen.push_back("queued by first"); });
  });
  VessaThread::ExecuteUpdate([] { throw std::runtime_error("failed action"); });
  // An empty action is dropped quietly: the single logged error below comes from the throwing
  // action.
  VessaThread::ExecuteUpdate(Core::Action());
  VessaThread::ExecuteUpdate([&] { seen.push_back("last"); });
  engine.Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "last"}));
  EXPECT_EQ(engine.Errors(), 1);
  engine.Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "last", "queued by first"}));
}

TEST_F(VessaThreadTest, ConditionalAndDelayedActions) {
  int when = 0, empty = 0, later = 0, scaled = 0, real = 0;
  VessaThread::ExecuteWhen([&] { ++when; }, [] { return true; });
  // A missing condition counts as one that holds.
  VessaThread::ExecuteWhen([&] { ++empty; }, Func<bool>());
  bool open = false;
  VessaThread::ExecuteWhen([&] { ++later; }, [&] { return open; });
  engine.Frames(1);
  EXPECT_EQ(when, 1) << "a condition that holds runs at the first drain";
  EXPECT_EQ(empty, 1);
  EXPECT_EQ(later, 0);
  open = true;
  engine.Frames(2);
  EXPECT_EQ(later, 1);

  Engine::Time::SetTimeScale(0);
  VessaThread::ExecuteDelay([&] { ++scaled; }, 2, true);
  VessaThread::ExecuteDelay([&] { ++real; }, 2, false);
  engine.Seconds(2.2);
  EXPECT_EQ(scaled, 0) << "scaled time stands still";
  EXPECT_EQ(real, 1);
  Engine::Time::SetTimeScale(1);
  // The scaled delay made no progress at scale 0, so it needs its full 2 seconds now.
  engine.Seconds(2.2);
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(real, 1);
}

}  // namespace
}  // namespace Zyn::Async
