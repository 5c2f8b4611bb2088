/*
 * Times callbacks with RuntimeUtil against a hand-driven clock, so the expected durations are
 * exact. The callbacks advance the clock in seconds, the results come in milliseconds, and a log
 * hook collects the lines written.
 */
#include "util/runtime_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/errors.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"

namespace Zyn::Test {
namespace {

TEST(RuntimeUtil, TimesOnRealTimeAndLogsWhenAsked) {
  double now = 10;
  Engine::Time::SetRealtimeSource([&now] { return now; });
  std::vector<std::string> lines;
  Engine::Log::AddHook([&](const Engine::LogEntry& entry) { lines.push_back(entry.message); });

  EXPECT_FLOAT_EQ(RuntimeUtil::TestOnce([&] { now += 0.25; }, false), 250);
  EXPECT_TRUE(lines.empty());
  // The result is the total of the runs: 3 * 0.5 s = 1500 ms.
  EXPECT_FLOAT_EQ(RuntimeUtil::TestCount([&] { now += 0.5; }, 3), 1500);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("<color=yellow>[Runtime Test]</color>\t ")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with("Z\t1500.00")) << lines[0];
  // Four runs take 2000 ms, divided by 4.
  EXPECT_FLOAT_EQ(RuntimeUtil::TestAverage([&] { now += 0.5; }, 4, false), 500);
  // Zero runs divide zero by zero, giving NaN instead of an error.
  EXPECT_TRUE(std::isnan(RuntimeUtil::TestAverage([] {}, 0, false)));
  EXPECT_EQ(RuntimeUtil::TestOnce(nullptr), 0);

  // Begin and End nest.
  RuntimeUtil::Begin();
  now += 1;
  RuntimeUtil::Begin();
  now += 1;
  EXPECT_FLOAT_EQ(RuntimeUtil::End(false), 1000);
  // The outer span includes the inner one: 1 s + 1 s.
  EXPECT_FLOAT_EQ(RuntimeUtil::End(false), 2000);
  EXPECT_THROW(RuntimeUtil::End(), Core::InvalidOperationError);
}

}  // namespace
}  // namespace Zyn::Test
