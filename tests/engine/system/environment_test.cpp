/*
 * Checks the settings that the engine takes from its surroundings: clock, time zone, random seed,
 * data folder and online state. They start from the system or a default, and a setter pins a value
 * that later reads return. The clock and the time zone can also be handed back to the system.
 * Instants are counted in ticks, with UnixEpochTicks as the offset between this scale and Unix
 * time.
 */
#include "engine/system/environment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace Engine {
namespace {

TEST(Environment, TheClockIsTheSystemsUnlessPinned) {
  const int64_t system =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // The 5 seconds of tolerance absorb the delay between the two clock readings.
  EXPECT_NEAR(static_cast<double>(Environment::UtcNowUnixMilliseconds()), static_cast<double>(system), 5'000.0);

  Environment::SetUtcNow(Environment::UnixEpochTicks - 1);
  EXPECT_EQ(Environment::UtcNowTicks(), Environment::UnixEpochTicks - 1);
  // Just before the epoch the result is -1, so the conversion rounds down; rounding toward zero
  // would give 0 for a tick shorter than a millisecond.
  EXPECT_EQ(Environment::UtcNowUnixMilliseconds(), -1);

  // The second argument is the advance per read, applied after the value is returned: 1,000, then
  // 1,250, then 1,500.
  Environment::SetUtcNow(1'000, 250);
  EXPECT_EQ(Environment::UtcNowTicks(), 1'000);
  EXPECT_EQ(Environment::UtcNowTicks(), 1'250);
  EXPECT_EQ(Environment::UtcNowTicks(), 1'500);

  Environment::UseSystemClock();
  EXPECT_GT(Environment::UtcNowTicks(), Environment::UnixEpochTicks);
}

TEST(Environment, TheLocalOffsetFollowsTheZoneOrIsPinned) {
  // Berlin is one hour ahead of UTC in winter and two in summer, so the two instants show that the
  // offset depends on the moment asked about.
  setenv("TZ", "Europe/Berlin", 1);
  constexpr int64_t Hour = 3'600 * Environment::TicksPerSecond;
  const int64_t winter = Environment::UnixEpochTicks + 1'704'110'400 * Environment::TicksPerSecond;  // 2024-01-01
  const int64_t summer = Environment::UnixEpochTicks + 1'719'835'200 * Environment::TicksPerSecond;  // 2024-07-01
  EXPECT_EQ(Environment::LocalOffsetTicks(winter), 1 * Hour);
  EXPECT_EQ(Environment::LocalOffsetTicks(summer), 2 * Hour);

  // Pins minus five and a half hours, which then holds for the summer instant too, without
  // daylight saving.
  Environment::SetLocalOffset(-5 * Hour - 30 * 60 * Environment::TicksPerSecond);
  EXPECT_EQ(Environment::LocalOffsetTicks(summer), -5 * Hour - 30 * 60 * Environment::TicksPerSecond);
  Environment::UseSystemTimeZone();
  EXPECT_EQ(Environment::LocalOffsetTicks(winter), 1 * Hour);
}

TEST(Environment, TheSeedStaysUntilSet) {
  const int32_t seed = Environment::RandomSeed();
  EXPECT_GE(seed, 0);
  EXPECT_EQ(Environment::RandomSeed(), seed);
  Environment::SetRandomSeed(42);
  EXPECT_EQ(Environment::RandomSeed(), 42);
}

TEST(Environment, TheDataFolderFollowsXdgUnlessSet) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(Environment::DataFolderPath(), "/data/home/sweep-isle");
  // The XDG rules call for an absolute path, so a relative one is ignored as if the variable were
  // unset. The variables are read again on each of these calls.
  setenv("XDG_DATA_HOME", "relative/path", 1);
  EXPECT_EQ(Environment::DataFolderPath(), "/home/player/.local/share/sweep-isle");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Environment::DataFolderPath(), "/home/player/.local/share/sweep-isle");
  Environment::SetDataFolderPath("/chosen");
  EXPECT_EQ(Environment::DataFolderPath(), "/chosen");
}

TEST(Environment, OnlineUntilSetOffline) {
  EXPECT_TRUE(Environment::IsOnline());
  Environment::SetOnline(false);
  EXPECT_FALSE(Environment::IsOnline());
  EXPECT_EQ(Environment::ProductName(), "Sweep Isle");
  EXPECT_EQ(Environment::Platform(), Platform::Android);
  EXPECT_FALSE(Environment::IsEditor());
}

}  // namespace
}  // namespace Engine
