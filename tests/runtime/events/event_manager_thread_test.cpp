// Safe dispatches from worker threads and the manager's drain; run under the thread sanitizer in CI.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/system/log.h"
#include "runtime/events/event_bus.h"
#include "runtime/events/event_manager.h"

namespace Zyn::Events {
namespace {

// The order is relied on below: Ping is 0 and Pong is 1, the integers the second test records.
enum class Signal { Ping, Pong };
REFLECT_ENUM(Signal, Ping, Pong);
using Bus = EventBus<Signal>;

TEST(EventManagerThread, SafeDispatchesFromWorkersRunOnTheMainThreadAtTheNextDrain) {
  EventManager::Init();
  const std::thread::id main = std::this_thread::get_id();
  std::atomic<int> calls{0};
  // A plain bool will do, because the handler is expected to run only inside Drain on this thread.
  // Were a worker to run it, the sanitizer would see the unguarded write as well.
  bool offMain = false;
  Bus::Listen(Signal::Ping, Bus::ArgsAction([&](const EventArgs& args) {
                offMain = offMain || std::this_thread::get_id() != main;
                calls += args.at(0).Get<int>();
              }));

  std::atomic<bool> stop{false};
  std::vector<std::thread> workers;
  // Four workers dispatch 200 times each with the argument 1, so the handler's sum must reach 800.
  for (int w = 0; w < 4; ++w) {
    workers.emplace_back([] {
      for (int i = 0; i < 200; ++i) Bus::DispatchSafe(Signal::Ping, {Any(1)});
    });
  }
  // Registration on the main thread goes on while the workers read the handlers.
  std::vector<Core::Action> extra;
  // Listen and Remove change the Pong handlers while Ping is being dispatched. Each action is new
  // and is kept in extra, so that Remove is passed the same one Listen was given.
  for (int i = 0; i < 200; ++i) {
    extra.emplace_back([] {});
    Bus::Listen(Signal::Pong, extra.back());
    Bus::Remove(Signal::Pong, extra.back());
  }
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(calls.load(), 0) << "nothing runs before the drain";
  EventManager::Drain();
  EXPECT_EQ(calls.load(), 800);
  EXPECT_FALSE(offMain);
  EXPECT_TRUE(EventManager::NoUpdate());
}

TEST(EventManagerThread, WhatASafeDispatchQueuedRunsEvenIfRemovedAndWhatItQueuesWaits) {
  std::vector<int> seen;
  Bus::ValueAction handler([&](Signal value) {
    seen.push_back(int(value));
    if (value == Signal::Ping) Bus::DispatchSafe(Signal::Pong);
  });
  Bus::Listen(Signal::Ping, handler);
  Bus::Listen(Signal::Pong, handler);
  // Joining here puts the Ping in the queue before the handler is removed on the next line.
  std::thread([] { Bus::DispatchSafe(Signal::Ping); }).join();
  Bus::Remove(Signal::Ping, handler);
  // This drain records 0 for Ping. The Pong queued from inside the handler is left for the second
  // drain, which records 1.
  EventManager::Drain();
  EXPECT_EQ(seen, std::vector<int>{0}) << "the removed handler still ran; the Pong waits for the next drain";
  EventManager::Drain();
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

TEST(EventManagerThread, AFailingQueuedActionIsLoggedAndTheOthersRunOnce) {
  std::vector<std::string> logged;
  Engine::Log::AddHook([&](const Engine::LogEntry& entry) { logged.push_back(entry.message); });
  int runs = 0;
  // Of the four queued actions two count, one throws and one is empty. The expected single log
  // entry shows that the empty one is skipped silently, and the second drain that nothing is run
  // again.
  EventManager::ExecuteUpdate(Core::Action([&] { ++runs; }));
  EventManager::ExecuteUpdate(Core::Action([] { throw std::runtime_error("queued failure"); }));
  EventManager::ExecuteUpdate(Core::Action());
  EventManager::ExecuteUpdate(Core::Action([&] { ++runs; }));
  EventManager::Drain();
  EventManager::Drain();
  EXPECT_EQ(runs, 2);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("queued failure"), std::string::npos);
}

}  // namespace
}  // namespace Zyn::Events
