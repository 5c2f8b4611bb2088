/*
 * Times actions with StopwatchUtil on the real clock, so the checks use bounds that hold however
 * busy the machine is. Single calls return their time directly, while Start and Stop pair up
 * through an integer key.
 */
#include "util/stopwatch_util.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/system/log.h"

namespace Zyn::Test {
namespace {

TEST(StopwatchUtil, TimesActionsInWholeMillisecondsAndLogsWhenAsked) {
  std::vector<std::string> lines;
  Engine::Log::AddHook([&](const Engine::LogEntry& entry) { lines.push_back(entry.message); });
  const float once = StopwatchUtil::TestOnce([&] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); });
  // sleep_for may take longer than asked but not less.
  EXPECT_GE(once, 30.0f);
  EXPECT_EQ(once, static_cast<float>(static_cast<int>(once)));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("<color>[Stopwatch Test]</color>\t ")) << lines[0];
  // The prefix has its own tab at index 31; searching from 36 finds the next one, which follows
  // the time stamp.
  EXPECT_EQ(lines[0][lines[0].find('\t', 36) - 1], 'Z');

  EXPECT_EQ(StopwatchUtil::TestOnce(nullptr), 0.0f);
  int runs = 0;
  EXPECT_GE(StopwatchUtil::TestCount([&] { ++runs; }, 5, false), 0.0f);
  EXPECT_EQ(runs, 5);
  EXPECT_EQ(lines.size(), 1u) << "neither the empty action nor an unlogged run writes a line";
}

TEST(StopwatchUtil, KeyedMeasurementsRestartAndForgetTheirKey) {
  StopwatchUtil::Start(7);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  StopwatchUtil::Start(7);
  // Had the first start still counted, its 20 ms sleep would push the result above 15.
  EXPECT_LT(StopwatchUtil::Stop(7, false), 15.0f) << "a second start counts from zero";
  EXPECT_EQ(StopwatchUtil::Stop(7, false), 0.0f) << "the key is gone";
}

}  // namespace
}  // namespace Zyn::Test
