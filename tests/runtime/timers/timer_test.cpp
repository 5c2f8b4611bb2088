/*
 * Checks timed events, the clock helper and the delay component by running engine frames, 60 to
 * the second, and counting what the callbacks did. The fixture registers the runtime types and
 * fetches the timer, and each test then reads the static event table through Timer::Count. One
 * test calls Timer::Pass directly to look at a single pass, and the clock test sets the
 * environment's UTC time itself.
 */
#include "runtime/timers/timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/time/date_time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/system/environment.h"
#include "runtime/runtime_types.h"
#include "runtime/timers/delay.h"
#include "support/engine_fixture.h"

namespace Zyn::Timers {
namespace {

class TimerTest : public testing::Test {
 protected:
  TimerTest() {
    Runtime::RegisterTypes();
    timer = Timer::Ins();
  }
  // Members are built before the constructor body runs, so the engine already exists when
  // Timer::Ins is called.
  Testing::TestEngine engine;
  Timer* timer = nullptr;
};

TEST_F(TimerTest, AOneRunDelayFiresOnceAndLeavesTheTableAFrameLater) {
  int runs = 0;
  int frameOfRun = -1;
  const int key = timer->Delay([&] { ++runs; }, 1);
  EXPECT_EQ(Timer::Count(), 1);
  // One second is 60 frames. The loop goes on after the run until the event has left the table,
  // with 70 frames as a cap so that a stuck event cannot hang the test.
  for (int frame = 1; frame <= 70 && Timer::Count() > 0; ++frame) {
    engine.Frames(1);
    if (runs == 1 && frameOfRun < 0) frameOfRun = frame;
  }
  EXPECT_EQ(runs, 1);
  EXPECT_GE(frameOfRun, 60);
  EXPECT_LE(frameOfRun, 61);
  EXPECT_EQ(Timer::Count(), 0);
  EXPECT_THROW(Timer::GetTimerEvent(key), KeyNotFoundError);
}

TEST_F(TimerTest, IntervalsAndDelayedRepeats) {
  std::vector<float> intervalTimes, repeatTimes;
  timer->Interval([&] { intervalTimes.push_back(Engine::Time::GameTime()); }, 0.5f, 3);
  // First run after 2 seconds, then 1 second apart, three runs in all: about 2, 3 and 4 seconds.
  timer->Delay([&] { repeatTimes.push_back(Engine::Time::GameTime()); }, 2, 1, 3);
  int everyFrame = 0;
  // An interval given without a run count has no end, and -1 makes it run every frame, so 6
  // seconds give about 360 runs.
  const int unlimited = timer->Interval([&] { ++everyFrame; }, -1);
  engine.Seconds(6);
  ASSERT_EQ(intervalTimes.size(), 3u);
  EXPECT_NEAR(intervalTimes[1] - intervalTimes[0], 0.5f, 0.05f);
  ASSERT_EQ(repeatTimes.size(), 3u);
  EXPECT_NEAR(repeatTimes[0], 2.0f, 0.05f);
  EXPECT_NEAR(repeatTimes[2] - repeatTimes[1], 1.0f, 0.05f);
  EXPECT_GE(everyFrame, 350);
  EXPECT_EQ(Timer::Count(), 1) << "only the endless event is left";
  Timer::Stop(unlimited);
  EXPECT_EQ(Timer::Count(), 0);
}

TEST_F(TimerTest, StoppingFromInsideAnActionSkipsNone) {
  std::vector<int> ran;
  // Declared ahead of the call because the action captures it by reference and needs the key that
  // Interval returns.
  int first = 0;
  first = timer->Interval(
      [&] {
        ran.push_back(0);
        Timer::Stop(first);
      },
      0);
  timer->Interval([&] { ran.push_back(1); }, 0);
  timer->Interval(
      [&] {
        ran.push_back(2);
        Timer::StopAll();
      },
      0);
  timer->Interval([&] { ran.push_back(3); }, 0);
  Timer::Pass();
  // Stopping the first event must not make the pass skip the second, while StopAll in the third
  // keeps the fourth from running.
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Timer::Count(), 0);
}

TEST_F(TimerTest, SecondsToTheNextHourOfTheLocalClock) {
  // 10:30:00.5 local time, eight hours ahead of UTC.
  const DateTime local(2026, 3, 2, 10, 30, 0, 500);
  Engine::Environment::SetUtcNow(local.Ticks() - 8 * TimeSpan::TicksPerHour);
  // 10:00 has passed, so the next one is tomorrow: 23 h 29 min 59.5 s is 84599.5 s, cut to whole
  // seconds. Hour 30 below counts as 23.
  EXPECT_EQ(Timer::GetSecondsToNextHour(10), 84599);
  EXPECT_EQ(Timer::GetSecondsToNextHour(11), 1799);
  EXPECT_EQ(Timer::GetSecondsToNextHour(30), Timer::GetSecondsToNextHour(23));
}

TEST_F(TimerTest, DelayRunsOnItsOwnObjectOrOnAHostThatBoundsIt) {
  int own = 0, hosted = 0;
  Delay* delay = Delay::Ins();
  ASSERT_NE(delay, nullptr);
  delay->Invoke([&] { ++own; }, 0.5f);
  SceneObject& object = SceneObject::Create("host");
  Behaviour& host = object.AddComponent<Behaviour>();
  delay->Invoke([&] { ++hosted; }, 0.5f, true, &host);
  object.SetActive(false);
  engine.Seconds(1);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(hosted, 0) << "the routine ended with its host's object";
  EXPECT_THROW(delay->Invoke(Core::Action(), 1), ArgumentNullError);
}

}  // namespace
}  // namespace Zyn::Timers
